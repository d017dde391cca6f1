import QtQuick
import QtQuick.Layouts
import Nexavo.Views

ColumnLayout {
    property alias user: user
    property alias password: password

    Layout.fillHeight: false
    spacing: Theme.gap

    TextField {
        id: user
        objectName: "txtUsuario"
        Layout.fillWidth: true
        iconName: "user"
        placeholderText: qsTrId("Login.User")
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onAccepted: password.forceActiveFocus()
    }

    TextField {
        id: password
        objectName: "txtPassword"
        Layout.fillWidth: true
        iconName: "key"
        placeholderText: qsTrId("Login.Password")
        echoMode: TextInput.Password
        passwordCharacter: "•"
        Accessible.passwordEdit: true
    }
}
