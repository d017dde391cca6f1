import QtQuick
import QtQuick.Layouts
import Nexavo.Views

DialogFrame {
    id: root

    required property AlertDialogBase host

    dialog: host
    messageWidth: Theme.dp(host.maxLabelsize / 1.5)
    alignment: host.alignText === "left" ? Text.AlignLeft : Text.AlignHCenter

    Item {
        Layout.fillWidth: true
        implicitHeight: spinner.height
        visible: root.host.showsBusy

        BusyIndicator {
            id: spinner
            objectName: "busyIndicator"
            anchors.centerIn: parent
            size: Theme.dp(30)
        }
    }

    RowLayout {
        visible: !root.host.showsBusy
        spacing: Theme.gap

        FormButton {
            objectName: "cmdButtonNO"
            visible: root.host.showsChoice
            text: root.host.labelShowButtonNO
            onClicked: root.host.no()
        }

        FormButton {
            objectName: "cmdButtonYES"
            visible: root.host.showsChoice
            primary: true
            text: root.host.labelShowButtonYES
            onClicked: root.host.yes()
        }

        FormButton {
            objectName: "cmdButtonOK"
            visible: root.host.showsOk
            primary: true
            text: qsTrId("General.Button.OK")
            onClicked: root.host.close(true)
        }

        FormButton {
            objectName: "btnBack"
            visible: root.host.showsCall
            text: qsTrId("General.Button.Back")
            onClicked: root.host.close()
        }

        FormButton {
            objectName: "bntCallDriver"
            visible: root.host.showsCall
            primary: true
            iconName: "callDriverphone"
            text: qsTrId("General.Button.Call")
            onClicked: root.host.callDriver()
        }
    }

    FormButton {
        objectName: "cmbCancel"
        visible: root.host.showsCancel
        text: root.host.labelShowButtonCancel
        onClicked: root.host.cancel()
    }
}
