import QtQuick
import QtQuick.Layouts
import Nexavo.Views

SessionScreen {
    id: root

    required property SetupForm host
    readonly property string focusedControl: Window.activeFocusItem ? Window.activeFocusItem.objectName : ""
    // Where the screen is too short for the whole form, help included, the room above and below it shrinks.
    readonly property bool cramped: form.implicitHeight + help.implicitHeight + Theme.gap + 3 * Theme.margin
                                    + buttons.height > body.height
    readonly property int edge: cramped ? Theme.gap : Theme.margin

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
        anchors.bottomMargin: buttons.height + root.edge
        padding: Theme.margin
        verticalPadding: root.edge

        GridLayout {
            id: form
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

                // In portrait the two choices share a row, so that the whole form, help included, fits the
                // shortest phones.
                GridLayout {
                    columns: Stage.landscape ? 1 : 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap

                    ButtonComboBoxSkin {
                        objectName: "cmbLanguage"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        host: root.host.cmbLanguage
                    }

                    ButtonComboBoxSkin {
                        objectName: "cmbCountry"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        host: root.host.cmbCountry
                    }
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
            id: help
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
        y: parent.height - height - root.edge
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
