import QtQuick
import Nexavo.Views

Item {
    id: skin

    property alias text: labelDisplay.text
    property alias iconName: iconDisplay.name
    property bool selected
    property bool over
    property bool down
    property int labelInset

    implicitWidth: labelDisplay.x + Math.ceil(labelDisplay.implicitWidth) + labelInset
    opacity: enabled || selected ? 1 : 0.5
    clip: true

    // Only its upper corners show.
    Rectangle {
        objectName: "background"
        width: parent.width
        height: parent.height + radius
        radius: Theme.radius
        color: skin.selected ? "#5C5F64" : skin.over || skin.down ? "#555555" : Theme.chrome
    }

    Icon {
        id: iconDisplay
        objectName: "iconDisplay"
        x: Theme.pick(19, 14, 14)
        anchors.verticalCenter: parent.verticalCenter
        size: name ? Theme.dp(15) : 0
        color: Theme.accent
    }

    Label {
        id: labelDisplay
        objectName: "labelDisplay"
        x: iconDisplay.x + iconDisplay.width + (iconDisplay.name ? 4 : 0)
        width: parent.width - x - skin.labelInset
        anchors.verticalCenter: parent.verticalCenter
        color: skin.down && !skin.selected ? "#5C5F64" : Theme.text
        font.pixelSize: Theme.pick(Theme.smallFont, 16, Theme.smallFont)
        font.weight: Font.DemiBold
        wrapMode: Text.NoWrap
    }
}
