import QtQuick
import Nexavo.Views

Rectangle {
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.outline
    border.width: Theme.line
}
