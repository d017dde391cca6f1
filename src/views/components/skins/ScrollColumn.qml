import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Nexavo.Views

// A column that scrolls where the screen is too short for it.
Flickable {
    id: scroller

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding
    property int verticalPadding: padding
    property real maximumWidth: width
    // Stretches the column to the full height, for the children that fill it.
    property bool fills

    implicitHeight: column.implicitHeight + 2 * verticalPadding
    contentHeight: column.height + 2 * verticalPadding
    interactive: contentHeight > height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    T.ScrollIndicator.vertical: ScrollMark {}

    ColumnLayout {
        id: column
        x: Math.round((scroller.width - width) / 2)
        y: scroller.verticalPadding
        width: Math.min(scroller.maximumWidth, scroller.width - 2 * scroller.padding)
        height: scroller.fills ? Math.max(implicitHeight, scroller.height - 2 * scroller.verticalPadding) : implicitHeight
        spacing: Theme.gap
    }
}
