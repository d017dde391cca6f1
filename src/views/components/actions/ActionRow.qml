pragma ComponentBehavior: Bound
import QtQuick
import Nexavo.Views

// A row of action buttons, centred.
Item {
    id: row

    property alias buttons: repeater.model

    Row {
        anchors.centerIn: parent
        spacing: Stage.landscape ? 10 : 20

        Repeater {
            id: repeater

            Item {
                id: slot

                required property ButtonActionsComponent modelData

                objectName: modelData.objectName
                width: Math.round(row.width * (Stage.landscape ? 0.15 : 0.25))
                height: Math.round(Math.min(width * 1.25, row.height - 25))

                MainButtonSkin {
                    objectName: "ActionButton"
                    anchors.fill: parent
                    enabled: slot.modelData.enabled
                    text: slot.modelData.LabelButton
                    iconName: slot.modelData.AlertIcon ? "bell-ringing" : slot.modelData.iconButton
                    iconColor: slot.modelData.AlertIcon ? Theme.danger : Theme.accent
                    iconBelow: slot.modelData.iconBelow
                    Accessible.description: slot.modelData.badgeText
                    onClicked: slot.modelData.tap()
                }

                Picture {
                    objectName: "IconProcesAction"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -Math.min(25, Theme.dp(13))
                    visible: source !== ""
                    source: slot.modelData.IconProcesAction

                    MouseArea {
                        anchors.fill: parent
                        onClicked: slot.modelData.tap()
                    }
                }
            }
        }
    }
}
