import QtQuick

Item {
    required property QtObject host

    width: 100
    height: 100
    anchors.centerIn: parent

    TextInput {
        objectName: "field"
        anchors.fill: parent
        activeFocusOnTab: true
    }

    Text {
        text: qsTrId("General.Button.YES")
    }
}
