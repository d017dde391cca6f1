import QtQuick
import Nexavo.Views

Item {
    id: root

    required property Toast host
    property color chromeColor: Theme.chrome
    readonly property int margin: Theme.dp(24)
    readonly property point place: host.place(host.gravity, Qt.size(width, height), Qt.size(Stage.width, Stage.height), margin)

    x: place.x - host.offset.x
    y: place.y - host.offset.y
    width: labelDisplay.width
    height: Math.ceil(labelDisplay.height)
    enabled: false
    Accessible.role: Accessible.AlertMessage
    Accessible.name: host.label

    Rectangle {
        objectName: "dropShadow"
        anchors.fill: parent
        anchors.margins: -Theme.dp(2)
        anchors.bottomMargin: -Theme.dp(4)
        radius: Theme.dp(14)
        color: "#50000000"
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.dp(12)
        color: root.chromeColor
        border.color: Theme.accent
        border.width: Theme.line
    }

    Label {
        id: labelDisplay
        objectName: "labelDisplay"
        width: Math.min(Math.ceil(implicitWidth), Stage.width - 2 * root.margin)
        padding: Theme.margin
        text: root.host.label
        maximumLineCount: 8
        horizontalAlignment: Text.AlignHCenter
    }
}
