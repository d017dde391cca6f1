import QtQuick
import Nexavo.Views

RowButton {
    defaultSize: Qt.size(0, Theme.dp(30))
    horizontalPadding: Theme.dp(4)
    labelColor: down ? Theme.text : Theme.accent
    font.pixelSize: Theme.dp(12)
    Accessible.role: Accessible.Link
}
