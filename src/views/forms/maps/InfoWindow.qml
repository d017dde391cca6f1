import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Nexavo.Views

// The speech bubble of a map. It takes no touches, unless its content has to be scrolled.
Item {
    id: root

    required property MapCallout callout
    // The width of the map.
    required property real room
    readonly property int padding: Theme.dp(9)
    readonly property int tail: Theme.dp(7)
    readonly property real widest: Math.min(callout.style.maximumSize.width, room - 2 * Theme.gap) - 2 * padding
    readonly property real tallest: callout.style.maximumSize.height - 2 * padding
    // It hangs from its point where there is no room above.
    readonly property bool below: callout.tip.y - callout.lift < height + tail

    objectName: "infoWindow"
    x: Math.round(callout.tip.x - width / 2)
    y: Math.round(below ? callout.tip.y + tail : callout.tip.y - callout.lift - tail - height)
    width: Math.min(widest, Math.ceil(Math.max(unwrappedTitle.contentWidth, content.implicitWidth))) + 2 * padding
    height: scroller.y + scroller.height + padding
    visible: callout.isOpen

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: root.callout.style.cornerRadius + 3
        color: "transparent"
        border.color: root.callout.style.shadow
        border.width: 3
    }

    Rectangle {
        anchors.fill: parent
        radius: root.callout.style.cornerRadius
        color: root.callout.style.fill
        border.color: root.callout.style.stroke
    }

    Shape {
        x: root.width / 2
        y: root.below ? 1 : root.height - 1

        ShapePath {
            startX: -root.tail
            fillColor: root.callout.style.fill
            strokeColor: root.callout.style.stroke

            PathLine {
                x: 0
                y: root.below ? -root.tail : root.tail
            }

            PathLine {
                x: root.tail
                y: 0
            }
        }
    }

    Label {
        id: unwrappedTitle
        visible: false
        text: title.text
        font: title.font
        wrapMode: Text.NoWrap
    }

    Label {
        id: title
        objectName: "title"
        x: root.padding
        y: root.padding
        width: scroller.width
        text: root.callout.title.trim()
        color: root.callout.style.textColor
        font.family: root.callout.style.titleFont || Theme.family
        font.pixelSize: root.callout.style.titleSize || Theme.smallFont
        font.weight: Font.DemiBold
        maximumLineCount: Math.floor(root.tallest / (font.pixelSize * 1.2))
    }

    Flickable {
        id: scroller
        x: root.padding
        y: title.y + Math.ceil(title.contentHeight)
        width: root.width - 2 * root.padding
        height: Math.min(contentHeight, root.tallest - title.contentHeight)
        contentHeight: content.text ? content.height : 0
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollIndicator.vertical: ScrollMark {}

        Label {
            id: content
            objectName: "content"
            width: scroller.width
            text: root.callout.content
            color: root.callout.style.textColor
            font.pixelSize: root.callout.style.contentSize || Theme.smallFont
        }
    }
}
