import QtQuick
import QtQuick.Layouts
import Nexavo.Views

// A short form under the logo, in the middle of the screen.
ScrollColumn {
    default property alias fields: form.data

    anchors.fill: parent
    padding: Theme.dp(Stage.landscape ? 10 : 20)
    maximumWidth: Theme.dp(340)
    fills: true

    content: [
        Item {
            Layout.fillHeight: true
        },
        Picture {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.dp(Stage.landscape ? 26 : 36)
            Layout.bottomMargin: Theme.gap
            source: "art/logo"
        },
        ColumnLayout {
            id: form
            Layout.fillHeight: false
            spacing: Theme.gap
        },
        Item {
            Layout.fillHeight: true
        }
    ]
}
