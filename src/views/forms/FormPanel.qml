import QtQuick
import QtQuick.Layouts
import Nexavo.Views

// A pop-up that covers the screen with a short form.
Screen {
    id: panel

    default property alias fields: form.data
    property alias title: title.text
    property alias message: message.text

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text

    data: FormPage {
        Title {
            id: title
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            id: message
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }

        ColumnLayout {
            id: form
            spacing: Theme.gap
        }
    }
}
