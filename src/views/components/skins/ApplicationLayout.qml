import QtQuick
import Nexavo.Views

Item {
    id: root

    required property IOS7ViewNavigatorApplicationSkin host

    FocusScope {
        objectName: "navigator"
        anchors.fill: parent
        anchors.topMargin: root.host.isIOS7 ? 40 : 0
    }
}
