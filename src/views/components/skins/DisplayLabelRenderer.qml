import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

// A row of a list that shows its text and nothing else.
T.ItemDelegate {
    id: row

    property var deviceData
    property color color: Theme.text
    property int alignment: Text.AlignLeft

    implicitHeight: Math.max(Theme.dp(42), implicitContentHeight + Theme.gap)
    horizontalPadding: Theme.margin
    font.family: Theme.family
    font.pixelSize: Theme.dp(14)
    Accessible.role: Accessible.ListItem
    Accessible.name: text

    contentItem: Label {
        text: row.text
        color: row.color
        font: row.font
        maximumLineCount: 2
        horizontalAlignment: row.alignment
        verticalAlignment: Text.AlignVCenter
    }
}
