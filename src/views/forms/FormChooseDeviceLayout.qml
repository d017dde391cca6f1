pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nexavo.Views

SessionScreen {
    id: root

    required property FormChooseDevice host

    view: host

    SpinnerContainerSkinVelm {
        id: container
        x: Stage.landscape ? Math.round(parent.width * 0.4) : Theme.margin
        y: Stage.landscape ? Math.round(parent.height * 0.05) : Theme.margin
        width: parent.width - x - Theme.margin
        height: Math.round(parent.height * (Stage.landscape ? 0.9 : 0.6))

        ListView {
            id: spinner
            objectName: "spnDevice"
            anchors.fill: parent
            model: root.host.vehicles
            currentIndex: root.host.row
            pixelAligned: true
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 0
            preferredHighlightBegin: Math.round((height - container.bandHeight) / 2)
            preferredHighlightEnd: preferredHighlightBegin + container.bandHeight
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("Header.ChooseDevice")
            onCurrentIndexChanged: root.host.row = currentIndex

            // For the room above the first row and below the last.
            MouseArea {
                y: spinner.contentY
                z: -1
                width: spinner.width
                height: spinner.height
                parent: spinner.contentItem
                onClicked: root.host.choose(root.host.row)
            }

            delegate: DisplayLabelRenderer {
                required property var record
                required property int index

                width: ListView.view.width
                height: container.bandHeight
                text: record.Name
                color: ListView.isCurrentItem ? Theme.accent : Theme.text
                alignment: Text.AlignHCenter
                font.pixelSize: Theme.dp(15)
                font.weight: ListView.isCurrentItem ? Font.DemiBold : Font.Normal
                onClicked: root.host.choose(index)
            }
        }
    }

    ColumnLayout {
        objectName: "groupInfoDevice"
        x: Theme.margin
        y: Stage.landscape ? container.y : container.y + container.height + Theme.gap
        width: Stage.landscape ? container.x - 2 * x : container.width
        height: parent.height - y - Theme.margin
        spacing: Theme.gap

        Label {
            objectName: "driveNameDevice"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.host.driverLine
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        FormButton {
            objectName: Stage.landscape ? "bntCallDriverL" : "bntCallDriver"
            enabled: root.host.canCall
            iconName: "callDriverphone"
            text: root.host.phone
            onClicked: root.host.callDriver()
        }

        FormButton {
            objectName: Stage.landscape ? "btnBackL" : "btnBack"
            iconName: "chevron-left"
            text: qsTrId("General.Button.Back")
            onClicked: root.host.goBack()
        }
    }
}
