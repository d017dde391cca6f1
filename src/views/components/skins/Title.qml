import QtQuick
import Nexavo.Views

Label {
    font.pixelSize: Theme.titleFont
    font.weight: Font.DemiBold
    maximumLineCount: 2
}
