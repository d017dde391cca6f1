pragma ComponentBehavior: Bound
import QtQuick
import Nexavo.Views

AndroidContainerSkin {
    id: root

    required property ButtonComboBoxImpl host

    anchors.centerIn: parent
    width: Math.min(Theme.dp(276), Stage.width - 2 * Theme.margin)
    height: list.y + list.height + Theme.radius
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.Dialog
    Accessible.name: host.title

    Title {
        id: title
        objectName: "_title"
        width: parent.width
        padding: Theme.margin
        text: root.host.title
        color: Theme.accent
    }

    ScrollList {
        id: list
        objectName: "_optionsList"
        x: Theme.line
        y: Math.ceil(title.height)
        width: parent.width - 2 * x
        // As tall as its rows while they fit.
        height: Math.round(Math.min(Math.max(count, 1) * Theme.dp(42), 0.8 * Stage.height - 100))
        model: root.host.rows

        delegate: ListRow {
            required property var record
            required property int index

            height: Theme.dp(42)
            text: record[root.host.labelField]
            onClicked: root.host.choose(index)
        }
    }
}
