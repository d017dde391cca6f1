pragma ComponentBehavior: Bound
import QtQuick
import Nexavo.Views

// A row of tabs, one of them selected.
Row {
    id: bar

    property var tabs: []
    property int selectedIndex
    property string iconName
    // The look of a tab's close button; without one the tabs have none.
    property Component closeButton

    // The tab stays: removing it is left to the listener.
    signal closeTab(int index)
    // The pointer that has pressed a tab, in the coordinates of the window.
    signal pointerMoved(point position)
    signal pointerReleased(point position)

    spacing: Theme.line
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.PageTabList

    Repeater {
        model: bar.tabs

        BriskoTabBarButton {
            required property int index
            required property string modelData

            text: modelData
            iconName: bar.iconName
            selected: index === bar.selectedIndex
            closeButton: bar.closeButton
            onClicked: bar.selectedIndex = index
            onCloseTab: bar.closeTab(index)
            onPositionChanged: mouse => pressed && bar.pointerMoved(mapToItem(null, mouse.x, mouse.y))
            onReleased: mouse => bar.pointerReleased(mapToItem(null, mouse.x, mouse.y))
        }
    }
}
