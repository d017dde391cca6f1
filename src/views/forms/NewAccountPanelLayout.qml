import QtQuick
import QtQuick.Layouts
import Nexavo.Views

FormPanel {
    id: root

    required property NewAccountPanel host

    title: qsTrId("Login.NewAccount")
    message: qsTrId("Login.CreateAccount.Intro")

    TextField {
        objectName: "txtUser"
        Layout.fillWidth: true
        iconName: "mail"
        placeholderText: qsTrId("Login.CreateAccount.Email")
        maximumLength: 254
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onTextEdited: root.host.email = text
    }

    ButtonComboBoxSkin {
        objectName: "cmbCountry"
        Layout.fillWidth: true
        host: root.host.cmbCountry
    }

    RowLayout {
        Layout.topMargin: Theme.dp(4)
        enabled: !root.host.busy
        spacing: Theme.gap

        FormButton {
            objectName: "BtnCancelAccount"
            text: qsTrId("General.Button.Cancel")
            onClicked: root.host.close()
        }

        FormButton {
            objectName: "btnCreateAccount"
            enabled: root.host.isEmailValid
            primary: true
            text: qsTrId("Login.CreateAccount.Create")
            onClicked: root.host.create()
        }
    }
}
