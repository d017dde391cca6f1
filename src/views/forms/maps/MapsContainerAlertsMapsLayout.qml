import QtQuick
import QtQuick.Layouts
import Nexavo.Views

SessionScreen {
    id: root

    required property MapsContainerAlertsMaps host
    // The values have the same names in both panels, but for this ending.
    readonly property string suffix: host.isMessage ? "PND" : ""

    component Detail: Label {
        Layout.fillWidth: true
        font.pixelSize: Theme.smallFont
        maximumLineCount: 2
    }

    view: host

    ResultStripLayout {
        id: strip
        width: parent.width
        host: root.host.headerResults
        visible: hasText
    }

    Item {
        id: stage
        y: strip.visible ? strip.height : 0
        width: parent.width - (Stage.landscape && details.visible ? details.width : 0)
        height: parent.height - y - (!Stage.landscape && details.visible ? details.height : 0)

        VTMapLayout {
            objectName: "groupMapsAlerts"
            anchors.fill: parent
            visible: !root.host.isMessage
            host: root.host.map
        }

        GroupBox {
            objectName: "groupPND"
            anchors.fill: parent
            anchors.margins: Theme.margin
            implicitHeight: 0
            visible: root.host.isMessage
            label: qsTrId("mapsContainerAlertsMaps.Message")

            ScrollColumn {
                anchors.fill: parent
                padding: Theme.dp(4)

                Label {
                    objectName: "lblObservacionPND"
                    Layout.fillWidth: true
                    text: root.host.description
                    font.pixelSize: Theme.titleFont
                    lineHeight: 1.2
                }
            }
        }
    }

    Rectangle {
        id: details
        objectName: "FooterGroup"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Stage.landscape ? Theme.dp(236) : parent.width
        height: Stage.landscape ? parent.height - stage.y : column.implicitHeight + 2 * column.anchors.margins
        visible: root.host.hasAlert
        color: Theme.surface

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.dp(12)
            spacing: Theme.gap

            Title {
                objectName: "lblObservacion"
                Layout.fillWidth: true
                visible: !root.host.isMessage
                text: root.host.description
                font.pixelSize: Theme.dp(15)
            }

            GridLayout {
                Layout.fillHeight: false
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.dp(3)

                Caption {
                    text: qsTrId("mapsContainerAlertsMaps.Device")
                }

                Detail {
                    objectName: "lblDevice" + root.suffix
                    text: root.host.deviceName
                }

                Caption {
                    text: qsTrId("mapsContainerAlertsMaps.Date")
                }

                Detail {
                    objectName: "lblDate" + root.suffix
                    text: root.host.date
                }

                Caption {
                    text: qsTrId("mapsContainerAlertsMaps.Speed")
                }

                Detail {
                    objectName: "lblSpeed" + root.suffix
                    text: root.host.lblSpeedValue + " " + root.host.lblSpeedText
                }

                Caption {
                    Layout.alignment: Qt.AlignTop
                    text: qsTrId("mapsContainerAlertsMaps.Address")
                }

                Detail {
                    objectName: "lblAddressEvent" + root.suffix
                    text: root.host.address
                }
            }

            Item {
                Layout.fillHeight: true
                visible: Stage.landscape
            }

            RowLayout {
                objectName: "FooterGroupBtns"
                Layout.fillHeight: false
                spacing: Theme.dp(6)

                IconButton {
                    objectName: "btnNext"
                    enabled: root.host.hasNext
                    iconName: "chevron-up"
                    Accessible.name: qsTrId("mapsContainerAlertsMaps.Next")
                    onClicked: root.host.next()
                }

                FormButton {
                    objectName: "btnAcknowledge"
                    horizontalPadding: Theme.dp(6)
                    primary: true
                    text: qsTrId("mapsContainerAlertsMaps.Acknowledge")
                    onClicked: root.host.acknowledge()
                }

                IconButton {
                    objectName: "btnBack"
                    enabled: root.host.hasBack
                    iconName: "chevron-down"
                    Accessible.name: qsTrId("mapsContainerAlertsMaps.Previous")
                    onClicked: root.host.back()
                }
            }
        }
    }
}
