import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

// The plain switch, which says Yes or No.
T.Switch {
    id: toggle

    implicitWidth: Theme.dp(58)
    implicitHeight: Theme.dp(28)
    Accessible.role: Accessible.CheckBox

    indicator: Rectangle {
        width: toggle.width
        height: toggle.height
        radius: 20
        color: toggle.checked ? Theme.accent : Theme.chrome
        border.color: toggle.visualFocus ? Theme.text : toggle.checked ? Theme.accent : Theme.outline
        border.width: Theme.line

        Caption {
            x: toggle.checked ? Theme.dp(3) : thumb.width + Theme.dp(3)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - thumb.width - Theme.dp(6)
            text: toggle.checked ? qsTrId("General.Button.YES") : qsTrId("General.Button.NO")
            color: toggle.checked ? Theme.textOnAccent : Theme.muted
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            id: thumb
            x: y + Math.round(toggle.visualPosition * (parent.width - width - 2 * y))
            y: Theme.dp(3)
            width: height
            height: parent.height - 2 * y
            radius: width / 2
            color: Theme.text
        }
    }
}
