import QtQuick
import QtQuick.Layouts
import Nexavo.Views

DialogFrame {
    id: root

    required property DialogSpeedAlert host

    dialog: host
    messageWidth: Theme.dp(Stage.landscape ? 360 : 200)

    RowLayout {
        objectName: "groupSpeed"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.dp(4)
        spacing: Theme.gap

        IconButton {
            objectName: "cmdDecreaseSpeed"
            iconName: "minus"
            Accessible.name: qsTrId("CommandsToCar.Speed.Less")
            onClicked: root.host.decrease()
        }

        TextField {
            objectName: "txtSpeedInput"
            rightPadding: unit.width + Theme.dp(18)
            text: root.host.speedText
            font.pixelSize: Theme.dp(20)
            font.weight: Font.DemiBold
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator {
                regularExpression: /[0-9]{0,4}/
            }
            Accessible.name: qsTrId("CommandsToCar.Speed.Limit")
            onTextEdited: root.host.edit(text)

            Caption {
                id: unit
                anchors.right: parent.right
                anchors.rightMargin: Theme.dp(12)
                anchors.verticalCenter: parent.verticalCenter
                text: root.host.unitText
            }
        }

        IconButton {
            objectName: "cmdAddSpeed"
            iconName: "plus"
            Accessible.name: qsTrId("CommandsToCar.Speed.More")
            onClicked: root.host.increase()
        }
    }

    GridLayout {
        columns: Stage.landscape ? 3 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        FormButton {
            objectName: "cmdButtonDisable"
            text: qsTrId("CommandsToCar.Action.Button.Disable")
            onClicked: root.host.disable()
        }

        FormButton {
            objectName: "cmdButtonEnable"
            primary: true
            enabled: root.host.canEnable
            text: qsTrId("CommandsToCar.Action.Button.Enable")
            onClicked: root.host.enable()
        }

        FormButton {
            objectName: "cmbCancel"
            Layout.columnSpan: Stage.landscape ? 1 : 2
            text: qsTrId("General.Button.Cancel")
            onClicked: root.host.close(true)
        }
    }
}
