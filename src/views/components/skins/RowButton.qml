import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

// What the skins share whose icon stands beside the label.
T.Button {
    id: button

    property string iconName
    property color labelColor: Theme.text
    property size defaultSize

    implicitWidth: Math.max(defaultSize.width, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: defaultSize.height
    horizontalPadding: Theme.pick(20, 15, 10)
    spacing: Theme.pick(10, 8, 5)
    font.family: Theme.family
    font.pixelSize: Theme.pick(26, 20, 14)
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Item {
        readonly property real iconRoom: picture.visible ? picture.width + (caption.visible ? button.spacing : 0) : 0

        implicitWidth: iconRoom + Math.ceil(metrics.advanceWidth) + (caption.visible ? 2 : 0)

        TextMetrics {
            id: metrics
            font: button.font
            text: button.text
        }

        Row {
            anchors.centerIn: parent
            spacing: button.spacing

            Icon {
                id: picture
                anchors.verticalCenter: parent.verticalCenter
                visible: button.iconName !== ""
                name: button.iconName
                size: Math.min(Theme.iconSize, button.height * 0.7)
                color: button.labelColor
            }

            Label {
                id: caption
                objectName: "labelDisplay"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(metrics.advanceWidth) + 2, button.availableWidth - (picture.visible ? picture.width + button.spacing : 0))
                visible: button.text !== ""
                text: button.text
                color: button.labelColor
                font: button.font
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.smallFont
            }
        }
    }

    FocusRing {
        visible: button.visualFocus
    }
}
