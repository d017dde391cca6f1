import QtQuick
import Nexavo.Views

// The switch between the two search providers, each shown by its picture.
ToggleSwitchVM {
    id: toggle

    readonly property int thumbSize: height - Theme.dp(6)

    implicitWidth: Theme.dp(64)
    implicitHeight: Theme.dp(32)
    travel: width - height
    opacity: enabled ? 1 : 0.8
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected

    HoverHandler {
        id: hover
    }

    Rectangle {
        objectName: "switchButton"
        anchors.fill: parent
        radius: height / 2
        color: Theme.chrome
        border.color: hover.hovered || toggle.activeFocus ? "#CCCCCC" : Theme.outline
        border.width: Theme.line
    }

    Item {
        objectName: "maskRect"
        anchors.fill: parent
        anchors.leftMargin: Theme.dp(3)
        anchors.rightMargin: Theme.dp(3)
        clip: true

        Item {
            objectName: "contentGroup"
            x: Math.round(toggle.stripX)
            height: parent.height

            Picture {
                objectName: "selectedGroup"
                x: Theme.dp(5)
                anchors.verticalCenter: parent.verticalCenter
                source: "art/LogoGoogleTS"
            }

            Rectangle {
                objectName: "thumb"
                x: toggle.travel
                anchors.verticalCenter: parent.verticalCenter
                width: toggle.thumbSize
                height: width
                radius: width / 2
                color: hover.hovered ? "#EEEEEE" : Theme.muted
            }

            Picture {
                objectName: "deselectedGroup"
                x: toggle.travel + toggle.thumbSize + Theme.dp(7)
                anchors.verticalCenter: parent.verticalCenter
                source: "art/LogoVMTS"
            }
        }
    }
}
