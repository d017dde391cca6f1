import QtQuick
import Nexavo.Views

RowButton {
    id: button

    // The one thing that the user is most likely to want.
    property bool primary

    defaultSize: Qt.size(Theme.pick(75, 70, 50), Theme.pick(65, 60, 30))
    labelColor: primary && enabled ? Theme.textOnAccent : Theme.text
    font.weight: Font.DemiBold
    opacity: enabled ? 1 : 0.45

    background: Rectangle {
        readonly property color fill: button.primary && button.enabled ? Theme.accent : Theme.chrome

        radius: Theme.radius
        color: button.down ? Qt.darker(fill, 1.25) : fill
        border.color: Theme.outline
        border.width: button.primary && button.enabled ? 0 : Theme.line
    }
}
