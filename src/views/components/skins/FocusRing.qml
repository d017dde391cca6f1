import QtQuick
import Nexavo.Views

Rectangle {
    anchors.fill: parent
    radius: Theme.radius
    color: "transparent"
    border.color: Theme.text
    border.width: Theme.line
}
