import QtQuick
import Nexavo.Views

NormalButtonSkin {
    defaultSize: Qt.size(Theme.dp(44), Theme.controlHeight)
    horizontalPadding: 0
}
