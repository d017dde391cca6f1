import QtQuick
import Nexavo.Views

Item {
    id: grid

    required property ButtonGridView host
    readonly property int rowHeight: height * (Stage.landscape ? 0.5 : 0.33)

    ActionRow {
        objectName: "groupFirst"
        y: Stage.landscape ? 0 : Theme.gap
        width: parent.width
        height: grid.rowHeight
        buttons: grid.host.groupFirst
    }

    ActionRow {
        objectName: "groupSecond"
        y: grid.rowHeight
        width: parent.width
        height: grid.rowHeight
        visible: !Stage.landscape
        buttons: grid.host.groupSecond
    }

    FooterMenuControlsLayout {
        anchors.bottom: parent.bottom
        width: parent.width
        height: grid.rowHeight
        host: grid.host.footer
    }
}
