import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

T.TextField {
    id: field

    property string iconName

    implicitWidth: Theme.dp(120)
    implicitHeight: Theme.controlHeight
    leftPadding: iconName ? Theme.dp(38) : Theme.dp(12)
    rightPadding: Theme.dp(12)
    color: readOnly ? Theme.muted : Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.family
    font.pixelSize: Theme.dp(14)
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.color: field.activeFocus ? Theme.accent : Theme.outline
        border.width: Theme.line

        Icon {
            x: Theme.dp(11)
            anchors.verticalCenter: parent.verticalCenter
            name: field.iconName
            color: field.activeFocus ? Theme.accent : Theme.muted
        }

        Label {
            anchors.fill: parent
            leftPadding: field.leftPadding
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: Theme.muted
            font: field.font
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
