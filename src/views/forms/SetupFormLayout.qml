import QtQuick
import QtQuick.Layouts
import Nexavo.Views

SessionScreen {
    id: root

    required property SetupForm host
    readonly property string focusedControl: Window.activeFocusItem ? Window.activeFocusItem.objectName : ""

    component Group: ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.gap
    }

    component NameField: TextField {
        Layout.fillWidth: true
        maximumLength: 60
    }

    view: host
    onFocusedControlChanged: host.showHelpFor(focusedControl)

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: buttons.height + Theme.margin
        padding: Theme.margin

        GridLayout {
            columns: Stage.landscape ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: Theme.gap

            Group {
                objectName: "LeftGroup"

                NameField {
                    objectName: "txt_FirstName"
                    placeholderText: qsTrId("Setup.FirstName")
                    text: root.host.firstName
                    onTextEdited: root.host.firstName = text
                    onAccepted: lastName.forceActiveFocus()
                }

                NameField {
                    id: lastName
                    objectName: "txt_LastName"
                    placeholderText: qsTrId("Setup.LastName")
                    text: root.host.lastName
                    onTextEdited: root.host.lastName = text
                    onAccepted: phone.forceActiveFocus()
                }

                NameField {
                    id: phone
                    objectName: "txt_NumberPhone"
                    placeholderText: qsTrId("Setup.PhoneNumber")
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    // What the call-back centre can dial: digits and blanks, after an optional "+".
                    validator: RegularExpressionValidator {
                        regularExpression: /\+?[0-9 ]*/
                    }
                    text: root.host.phone
                    onTextEdited: root.host.phone = text
                    onAccepted: root.host.changeFieldCombo()
                }
            }

            Group {
                objectName: "RightGroup"

                ButtonComboBoxSkin {
                    objectName: "cmbLanguage"
                    Layout.fillWidth: true
                    host: root.host.cmbLanguage
                }

                ButtonComboBoxSkin {
                    objectName: "cmbCountry"
                    Layout.fillWidth: true
                    host: root.host.cmbCountry
                }

                RowLayout {
                    Layout.minimumHeight: Theme.controlHeight

                    Label {
                        Layout.fillWidth: true
                        leftPadding: Theme.dp(12)
                        text: qsTrId("Setup.Vibration")
                    }

                    LabelledToggleSwitchSkinVM {
                        objectName: "idVibrations"
                        checked: root.host.vibrates
                        Accessible.name: qsTrId("Setup.Vibration")
                        onToggled: root.host.vibrates = checked
                    }
                }
            }
        }

        GroupBox {
            objectName: "idGroupObs"
            Layout.fillWidth: true
            label: qsTrId("Setup.Help")

            Caption {
                objectName: "lbl_infoSetup"
                width: parent.width
                text: root.host.help
            }
        }
    }

    GridLayout {
        id: buttons
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * x
        columns: Stage.landscape ? 3 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.dp(2)

        LinkButton {
            objectName: Stage.landscape ? "UserManualLandscape" : "UserManualPortrait"
            Layout.columnSpan: Stage.landscape ? 1 : 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            iconName: "manual"
            text: qsTrId("Setup.UserManual")
            onClicked: root.host.UserManual_clickHandler()
        }

        FormButton {
            objectName: "btn_Back"
            enabled: root.host.canGoBack
            iconName: "chevron-left"
            text: qsTrId("General.Button.Back")
            onClicked: root.host.btn_Back_clickHandler()
        }

        FormButton {
            objectName: "btn_Save"
            primary: true
            iconName: "save"
            text: qsTrId("Setup.Save")
            onClicked: root.host.btnSaveData()
        }
    }
}
