import QtQuick
import QtQuick.Layouts
import Nexavo.Views

PanelSkin {
    id: root

    required property CustomMarker host

    // A finger has moved over the panel.
    signal dragged

    objectName: "customMarker"
    x: Math.round(host.centre.x - width / 2)
    y: Math.round(host.centre.y - height / 2)
    width: Math.round(Math.max(host.size.width, implicitWidth))
    height: Math.round(Math.max(host.size.height, implicitHeight))
    visible: host.visible
    title: host.title
    contentSize: Qt.size(0, row.implicitHeight)

    // Keeps a touch on the panel from the map beneath it.
    MouseArea {
        parent: root
        anchors.fill: parent
        z: -1
        onPositionChanged: root.dragged()
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.gap

        Label {
            objectName: "lblAddress"
            Layout.fillWidth: true
            text: root.host.address
            font.pixelSize: Theme.dp(12)
            maximumLineCount: 3
        }

        IconButton {
            objectName: "btnSend"
            primary: true
            iconName: "send-gps"
            Accessible.name: qsTrId("sendRouteFavorite.SendToVehicle")
            onClicked: root.host.btnSend_clickHandler()
        }
    }
}
