import QtQuick

Label {
    color: Theme.muted
    font.pixelSize: Theme.smallFont
}
