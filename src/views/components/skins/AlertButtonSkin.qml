import QtQuick
import Nexavo.Views

RowButton {
    id: button

    property string artwork: "art/DPI320/AlertButton"
    property color chromeColor: Theme.chrome
    property color disabledColor: "#666666"

    defaultSize: Qt.size(Theme.pick(40, 70, 50), Theme.pick(40, 30, 20))
    labelColor: !enabled ? disabledColor : down ? Theme.accent : Theme.text

    background: Picture {
        source: button.artwork
        color: button.chromeColor
        stretch: true
    }
}
