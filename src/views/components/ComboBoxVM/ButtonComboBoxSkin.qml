import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Nexavo.Views

T.Button {
    id: button

    required property ButtonComboBox host

    implicitWidth: Theme.dp(120)
    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.dp(12)
    text: host.label
    Accessible.role: Accessible.ComboBox
    Accessible.name: host.prompt
    Accessible.description: text
    onClicked: host.click()

    background: AndroidContainerSkin {
        border.color: button.visualFocus ? Theme.accent : Theme.outline
    }

    contentItem: RowLayout {
        Label {
            objectName: "promptDisplay"
            Layout.fillWidth: true
            text: button.text
            color: button.host.hasSelection ? Theme.text : Theme.muted
            font.pixelSize: Theme.dp(14)
            wrapMode: Text.NoWrap
        }

        Icon {
            name: "chevron-down"
            color: Theme.muted
        }
    }
}
