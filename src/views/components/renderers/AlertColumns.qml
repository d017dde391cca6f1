import QtQuick
import Nexavo.Views

// Where the columns of the alerts list stand, for its rows and its headings alike.
QtObject {
    required property real width
    readonly property int padding: Theme.gap
    readonly property int gap: Theme.dp(5)
    readonly property int pictureSize: Theme.pick(44, 36, 28)
    readonly property int font: Theme.pick(20, 15, 10)
    readonly property int descriptionX: padding + pictureSize + gap
    readonly property int descriptionWidth: width * 0.40 - gap
    readonly property int nameX: descriptionX + descriptionWidth + gap
    readonly property int nameWidth: width * 0.18 - gap
    readonly property int dateX: nameX + nameWidth + gap
    readonly property int dateWidth: width * 0.18
    readonly property int boxX: width * 0.90
}
