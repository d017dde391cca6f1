import QtQuick

FocusScope {
    required property QtObject host

    FocusScope {
        objectName: "navigator"
        anchors.fill: parent
    }
}
