import QtQuick

Label {
    font.pixelSize: Theme.titleFont
    font.weight: Font.DemiBold
    maximumLineCount: 2
}
