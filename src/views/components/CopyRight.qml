import QtQuick
import Nexavo.Views

Item {
    property alias labelText: copyright.text

    implicitHeight: copyright.height + Theme.gap

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: -2
        anchors.bottomMargin: 1
        color: "#2B2B2B"
        border.color: "#CFCFCF"
    }

    Caption {
        id: copyright
        objectName: "_copyrigth"
        anchors.centerIn: parent
        text: qsTrId("Login.CopyRight")
    }
}
