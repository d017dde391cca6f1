import QtQuick
import QtQuick.Layouts
import Nexavo.Views

// A dialog's skin, title and message. The message scrolls when it is long; the buttons below it always show.
Item {
    id: frame

    default property alias content: buttons.data
    required property Dialog dialog
    property real messageWidth: Theme.dp(200)
    property int alignment: Text.AlignHCenter
    readonly property int padding: Theme.dp(Stage.landscape ? 14 : 18)

    anchors.centerIn: parent
    width: Math.min(Math.max(Theme.dp(276), messageWidth + 2 * padding), Stage.width - 2 * Theme.margin)
    height: Math.min(column.implicitHeight + 2 * padding, Stage.height - 2 * Theme.gap)
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.Dialog
    Accessible.name: dialog.header || dialog.message

    Loader {
        anchors.fill: parent
        source: frame.dialog.skin
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: frame.padding
        spacing: Theme.dp(Stage.landscape ? 8 : 12)

        Title {
            objectName: "Title"
            Layout.fillWidth: true
            visible: text !== ""
            text: frame.dialog.header
            horizontalAlignment: Text.AlignHCenter
        }

        Separator {
            objectName: "titleSeparation"
            Layout.fillWidth: true
            visible: frame.dialog.header !== ""
            color: Theme.outline
        }

        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "message"
                Layout.fillWidth: true
                text: frame.dialog.message
                lineHeight: 1.15
                horizontalAlignment: frame.alignment
            }
        }

        ColumnLayout {
            id: buttons
            Layout.topMargin: Theme.dp(4)
            Layout.fillHeight: false
            spacing: Theme.gap
        }
    }
}
