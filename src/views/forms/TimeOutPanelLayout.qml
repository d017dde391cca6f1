import QtQuick
import QtQuick.Layouts
import Nexavo.Views

FormPanel {
    id: root

    required property TimeOutPanel host

    objectName: "timeOutPanel"
    title: qsTrId("Login.Locked.Title")
    message: qsTrId("Login.Locked.Message")

    CredentialFields {
        user.text: root.host.userName
        user.readOnly: true
        password.text: root.host.password
        password.onTextEdited: root.host.password = password.text
        password.onAccepted: root.host.checkPassword()
    }

    RowLayout {
        Layout.topMargin: Theme.dp(4)
        spacing: Theme.gap

        FormButton {
            objectName: "BtnAlertOK"
            text: qsTrId("Header.SignOut")
            onClicked: root.host.leave()
        }

        FormButton {
            objectName: "btnLogin"
            primary: true
            text: qsTrId("Login.SignIn")
            onClicked: root.host.checkPassword()
        }
    }
}
