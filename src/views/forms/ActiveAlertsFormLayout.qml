pragma ComponentBehavior: Bound
import QtQuick
import Nexavo.Views

SessionScreen {
    id: root

    required property ActiveAlertsForm host

    component Heading: Caption {
        anchors.verticalCenter: parent.verticalCenter
    }

    view: host

    AlertColumns {
        id: table
        width: root.width
    }

    Item {
        id: headings
        objectName: "groupSecond"
        width: parent.width
        height: Math.round(Theme.pick(45, 35, 25) * 5 / 3)

        Heading {
            x: table.descriptionX
            text: qsTrId("activeAlerts.Column.Alert")
        }

        Heading {
            x: table.nameX
            text: qsTrId("activeAlerts.Column.Device")
        }

        Heading {
            x: table.dateX
            text: qsTrId("activeAlerts.Column.Date")
        }

        CheckBoxSkin {
            objectName: root.host.partlyTicked ? "chkselectedAlertsUndefined" : "chkselectedAlerts"
            x: table.boxX
            width: parent.width - x
            height: parent.height
            checkState: root.host.partlyTicked ? Qt.PartiallyChecked : root.host.allTicked ? Qt.Checked : Qt.Unchecked
            Accessible.name: qsTrId("activeAlerts.SelectAll")
            onClicked: root.host.toggleAll()
        }

        Separator {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    ScrollList {
        id: list
        objectName: "lstAlerts"
        anchors.fill: parent
        anchors.topMargin: headings.height
        anchors.bottomMargin: remove.height + 2 * Theme.gap
        model: root.host.alerts

        delegate: AlertRendererSkin {
            required property QtObject record
            required property int index

            width: ListView.view.width
            columns: table
            alert: record
            onAlertRendererClick: root.host.countTicks()
            onClicked: root.host.tapRow(index)
        }
    }

    Label {
        anchors.centerIn: list
        visible: list.count === 0
        text: qsTrId("activeAlerts.Empty")
        color: Theme.muted
    }

    NormalButtonSkin {
        id: remove
        objectName: "btnDeleteAlerts"
        x: Theme.margin
        y: parent.height - height - Theme.gap
        width: parent.width - 2 * x
        height: Theme.controlHeight
        primary: root.host.allTicked || root.host.partlyTicked
        iconName: "trash"
        text: qsTrId("activeAlerts.Delete")
        onClicked: root.host.deleteTicked()
    }
}
