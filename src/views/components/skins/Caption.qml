import QtQuick
import Nexavo.Views

Label {
    color: Theme.muted
    font.pixelSize: Theme.smallFont
}
