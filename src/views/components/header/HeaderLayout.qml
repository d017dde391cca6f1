import QtQuick
import QtQuick.Layouts
import Nexavo.Views

// The logos stand above the buttons in portrait, and on either side of them in landscape.
Rectangle {
    id: root

    required property Header host
    readonly property int buttonHeight: Theme.pick(45, 35, 25)
    readonly property int rowHeight: Theme.dp(38)
    readonly property bool twoRows: !Stage.landscape && host.showsButtons

    // The buttons are low, so each takes taps from the whole height of its row.
    component TapArea: Item {
        required property Item button

        y: (button.height - height) / 2
        width: button.width
        height: Theme.dp(38)
    }

    component BarButton: NormalButtonSkin {
        id: barButton

        Layout.preferredHeight: Theme.pick(45, 35, 25)
        horizontalPadding: Theme.gap
        font.pixelSize: Theme.dp(12.5)
        containmentMask: TapArea {
            button: barButton
        }
    }

    objectName: "header"
    implicitHeight: (twoRows ? 2 * rowHeight - Theme.dp(2) : rowHeight) + Theme.dp(4)
    enabled: host.enabled
    color: Theme.surface

    Picture {
        id: logo
        objectName: "logo1"
        x: Theme.margin
        y: Theme.dp(11)
        width: Theme.dp(92)
        height: Theme.dp(20)
        source: "art/logo"
    }

    Caption {
        id: warning
        objectName: "warning"
        anchors.right: maker.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: logo.verticalCenter
        text: root.host.warning
        color: Theme.danger
        font.weight: Font.DemiBold
    }

    Picture {
        id: maker
        objectName: "logo2"
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: logo.verticalCenter
        width: Theme.dp(22)
        height: width
        source: "art/maker"
    }

    RowLayout {
        objectName: "ButtonsContainer"
        x: root.twoRows ? Theme.margin : logo.x + logo.width + Theme.margin
        y: root.height - height - Theme.dp(2)
        width: (root.twoRows ? root.width - Theme.margin : warning.x - Theme.gap) - x
        height: root.rowHeight
        visible: root.host.showsButtons
        spacing: Theme.dp(6)

        BarButton {
            objectName: "btnMain"
            visible: root.host.showsMenuButton
            iconName: "chevron-left"
            Accessible.name: qsTrId("General.Button.Back")
            onClicked: root.host.goBack()
        }

        BarButton {
            objectName: "btnCerrarSesion"
            visible: !root.host.showsMenuButton
            iconName: "sign-out"
            Accessible.name: qsTrId("Header.SignOut")
            onClicked: root.host.askToSignOut()
        }

        BarButton {
            objectName: "openDevices"
            Layout.fillWidth: true
            iconName: "car"
            text: root.host.DeviceName
            onClicked: root.host.openDevices()
        }

        AlertButtonSkin {
            id: alerts
            objectName: "btnAlerts"
            Layout.preferredHeight: root.buttonHeight
            Layout.minimumWidth: Theme.dp(48)
            visible: root.host.alertCount > 0
            horizontalPadding: Theme.gap
            font.pixelSize: Theme.dp(12.5)
            iconName: "bell-ringing"
            text: root.host.alertCount
            containmentMask: TapArea {
                button: alerts
            }
            Accessible.name: qsTrId("activeAlerts.List.AlertManagement")
            onClicked: root.host.openAlerts()
        }

        AlertButtonSkinDisabled {
            objectName: "btnAlerts"
            Layout.preferredHeight: root.buttonHeight
            Layout.minimumWidth: Theme.dp(48)
            visible: !alerts.visible
            enabled: false
            iconName: "bell"
            Accessible.name: qsTrId("activeAlerts.Empty")
        }
    }

    Separator {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
