import QtQuick
import Nexavo.Views

SkinnableContainerBottomPanelSkin {
    id: root

    required property FooterMenuControls host

    objectName: "FooterMenuControls"

    ActionRow {
        anchors.fill: parent
        buttons: root.host.buttons
    }
}
