import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

// A tap only sends `clicked`: what the box shows is bound to its host.
T.CheckBox {
    id: box

    property string iconPlacement: "left"
    readonly property bool boxAtRight: iconPlacement === "right"
    readonly property real boxRoom: text ? frame.width + spacing : 0

    implicitWidth: text ? Math.ceil(implicitContentWidth) : Theme.dp(32)
    implicitHeight: Math.max(Theme.dp(32), implicitContentHeight)
    spacing: Theme.dp(10)
    nextCheckState: () => checkState
    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    indicator: Rectangle {
        id: frame
        x: !box.text ? Math.round((box.width - width) / 2) : box.boxAtRight ? box.width - box.rightPadding - width : box.leftPadding
        y: Math.round((box.availableHeight - height) / 2)
        width: Theme.dp(20)
        height: width
        radius: Theme.dp(5)
        color: box.checkState === Qt.Unchecked ? Theme.surface : Theme.accent
        border.color: box.visualFocus ? Theme.text : box.checkState === Qt.Unchecked ? Theme.muted : Theme.accent
        border.width: Theme.line

        Icon {
            anchors.centerIn: parent
            visible: box.checkState !== Qt.Unchecked
            name: box.checkState === Qt.Checked ? "check" : "minus"
            size: Theme.dp(16)
            color: Theme.textOnAccent
        }
    }

    contentItem: Label {
        leftPadding: box.boxAtRight ? 0 : box.boxRoom
        rightPadding: box.boxAtRight ? box.boxRoom : 0
        text: box.text
        verticalAlignment: Text.AlignVCenter
    }
}
