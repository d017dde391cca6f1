import QtQuick
import Nexavo.Views

Item {
    id: container

    default property alias content: contentGroup.data
    readonly property int bandHeight: Theme.pick(90, 60, 60)
    readonly property string artwork: "art/DPI" + Theme.pick(320, 240, 160) + "/VMSpinnerListContainer"

    Picture {
        anchors.fill: parent
        source: container.artwork + "Background"
        stretch: true
    }

    Picture {
        anchors.centerIn: parent
        width: contentGroup.width
        height: container.bandHeight
        source: container.artwork + "SelectionIndicator"
        stretch: true
    }

    Item {
        id: contentGroup
        anchors.fill: parent
        anchors.margins: Theme.pick(5, 1, 1)
        clip: true
    }

    Picture {
        anchors.fill: contentGroup
        source: container.artwork + "Shadow"
        stretch: true
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "transparent"
        border.color: Theme.outline
        border.width: contentGroup.anchors.margins
    }
}
