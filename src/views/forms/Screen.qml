import QtQuick
import Nexavo.Views

FocusScope {
    focus: true
    Accessible.role: Accessible.Pane

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
}
