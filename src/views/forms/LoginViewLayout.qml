import QtQuick
import QtQuick.Layouts
import Nexavo.Views

Screen {
    id: root

    required property LoginView host

    FormPage {
        Picture {
            objectName: "idLogoHeader2"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(Math.min(root.height * 0.23, Theme.dp(130)))
            Layout.bottomMargin: Theme.gap
            visible: !Stage.landscape
            source: root.host.picture
        }

        CredentialFields {
            user.text: root.host.userName
            user.onTextEdited: root.host.userName = user.text
            password.text: root.host.password
            password.onTextEdited: root.host.password = password.text
            password.onActiveFocusChanged: root.host.passwordHasFocus = password.activeFocus
            password.onAccepted: root.host.submitPassword()
        }

        RowLayout {
            Layout.topMargin: Theme.dp(4)
            // Without the Exit button, the other two take 45 % of the width each.
            spacing: root.host.canExit ? Theme.gap : Math.round(Math.min(root.width - Theme.dp(40), Theme.dp(340)) * 0.1)

            FormButton {
                objectName: "btnLogin"
                primary: true
                text: qsTrId("Login.SignIn")
                onClicked: root.host.signIn()
            }

            FormButton {
                objectName: "btnNewAccount"
                text: qsTrId("Login.NewAccount")
                onClicked: root.host.openNewAccount()
            }
        }

        RowLayout {
            Layout.topMargin: Theme.gap

            LinkButton {
                objectName: "btnExit"
                visible: root.host.canExit
                iconName: "sign-out"
                labelColor: Theme.muted
                text: qsTrId("Login.Exit")
                onClicked: root.host.exit()
            }

            LinkButton {
                objectName: "DPI"
                visible: false
                text: "DPI"
                onClicked: root.host.showDensity()
            }

            Item {
                Layout.fillWidth: true
            }

            RowButton {
                id: demo
                objectName: "btnDemo"
                defaultSize: Qt.size(Theme.dp(134), Theme.dp(35))
                rightPadding: Theme.dp(16)
                labelColor: down ? Theme.accent : Theme.text
                font.pixelSize: Theme.dp(12.5)
                font.weight: Font.DemiBold
                text: qsTrId("Login.Demo")
                onClicked: root.host.chooseDemo()

                background: Picture {
                    source: "art/demoArrow" + Theme.pick(320, 240, 160)
                    stretch: true
                }
            }
        }

        Caption {
            objectName: "lblversionAPP"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            text: root.host.version
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
