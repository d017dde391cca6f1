import QtQuick
import Nexavo.Views

Item {
    id: box

    default property alias content: contentGroup.data
    property string groupBoxLabel
    property color backGrdColor: Theme.ground

    implicitHeight: contentGroup.y + contentGroup.childrenRect.height + Theme.gap

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Math.round(gbLabel.height / 2)
        radius: Theme.radius
        color: box.backGrdColor
        border.color: Theme.outline
        border.width: Theme.line
    }

    Rectangle {
        anchors.fill: gbLabel
        color: box.backGrdColor
    }

    Caption {
        id: gbLabel
        objectName: "gbLabel"
        x: Theme.gap
        leftPadding: Theme.dp(4)
        rightPadding: Theme.dp(4)
        text: box.groupBoxLabel
        color: Theme.accent
    }

    Item {
        id: contentGroup
        x: Theme.dp(12)
        y: gbLabel.height + Theme.dp(2)
        width: parent.width - 2 * x
        height: parent.height - y - Theme.gap
    }
}
