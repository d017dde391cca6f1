import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

T.Button {
    id: button

    property string iconName
    property int iconSize: Theme.dp(34)
    property bool iconBelow
    property color iconColor: Theme.accent
    property color normalColor: Theme.text
    readonly property color labelColor: !enabled ? "#999999" : down ? Theme.accent : normalColor

    implicitWidth: Theme.pick(0, 48, 0)
    implicitHeight: Theme.pick(0, 65, 0)
    bottomPadding: Theme.pick(0, 15, 10)
    spacing: Theme.pick(7, 10, 5)
    opacity: enabled ? 1 : 0.8
    font.family: Theme.family
    font.pixelSize: Theme.pick(20, 15, 10)
    font.weight: Font.DemiBold
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Picture {
        source: "art/Button_fillUp"
        stretch: true
    }

    contentItem: Item {
        Item {
            width: parent.width
            height: picture.height + button.spacing + caption.height
            // Centred on the tile, whatever its inset.
            y: Math.round((button.height - height) / 2)

            Icon {
                id: picture
                anchors.horizontalCenter: parent.horizontalCenter
                y: button.iconBelow ? parent.height - height : 0
                name: button.iconName
                size: Math.max(0, Math.min(button.iconSize, button.height - caption.height - button.spacing - Theme.gap))
                color: button.enabled ? button.iconColor : Theme.outline
            }

            Label {
                id: caption
                objectName: "labelDisplay"
                x: Theme.dp(3)
                y: button.iconBelow ? 0 : parent.height - height
                width: parent.width - 2 * x
                height: Math.round(button.font.pixelSize * 2.6)
                text: button.text
                color: button.labelColor
                font: button.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    FocusRing {
        visible: button.visualFocus
    }
}
