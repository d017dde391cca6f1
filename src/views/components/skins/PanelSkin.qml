import QtQuick
import Nexavo.Views

Item {
    id: panel

    default property alias content: contentGroup.data
    property alias title: titleDisplay.text
    property size contentSize
    readonly property int inset: Stage.density === 320 ? 40 : 20

    implicitWidth: Math.max(contentSize.width, Math.ceil(titleDisplay.implicitWidth)) + 2 * inset
    implicitHeight: contentSize.height + titleDisplay.height + 3 * inset
    opacity: enabled ? 1 : 0.5

    Picture {
        anchors.fill: parent
        source: "art/PanelChrome"
        stretch: true
    }

    Label {
        id: titleDisplay
        objectName: "titleDisplay"
        x: panel.inset + Math.max(0, Math.round((panel.width - 2 * panel.inset - width) / 2))
        y: panel.inset
        width: Math.min(Math.ceil(implicitWidth), panel.width - 2 * panel.inset)
        font.pixelSize: Theme.dp(10)
        font.weight: Font.DemiBold
        wrapMode: Text.NoWrap
    }

    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
        anchors.margins: panel.inset
        anchors.topMargin: 2 * panel.inset + titleDisplay.height
    }
}
