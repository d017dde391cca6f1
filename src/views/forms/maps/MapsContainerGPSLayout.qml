import QtQuick
import QtQuick.Layouts
import Nexavo.Views

SessionScreen {
    id: root

    required property MapsContainerGPS host

    view: host

    ResultStripLayout {
        id: strip
        width: parent.width
        host: root.host.headerResults
        visible: hasText
    }

    VTMapLayout {
        id: map
        objectName: "mapGPS"
        x: Stage.landscape ? details.width : 0
        y: strip.visible ? strip.height : 0
        width: parent.width - x
        height: parent.height - y - (Stage.landscape ? 0 : details.height)
        host: root.host.map
    }

    // On the left in landscape, where the search screen that opened this one has no list.
    Rectangle {
        id: details
        objectName: "groupSendtoGPS"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: Stage.landscape ? Theme.dp(236) : parent.width
        height: Stage.landscape ? parent.height - map.y : column.implicitHeight + column.anchors.topMargin
        color: Theme.surface

        Separator {
            width: parent.width
        }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.leftMargin: Theme.dp(12)
            anchors.rightMargin: Theme.dp(12)
            anchors.topMargin: Theme.dp(12)
            spacing: Theme.gap

            ColumnLayout {
                Layout.fillHeight: false
                spacing: Theme.dp(3)

                Caption {
                    Layout.fillWidth: true
                    text: qsTrId("sendRouteFavorite.Labels.PointInterest")
                }

                Title {
                    objectName: "lblPlace"
                    Layout.fillWidth: true
                    text: root.host.placeName
                    font.pixelSize: Theme.dp(15)
                }
            }

            Item {
                Layout.fillHeight: true
                visible: Stage.landscape
            }

            FormButton {
                objectName: "btnSendtoGPS"
                primary: true
                iconName: "send-gps"
                text: qsTrId("sendRouteFavorite.SendToVehicle")
                onClicked: root.host.btnSendtoGPS_clickHandler()
            }

            // The send button stays above where the search screen has its own buttons, so that a second tap
            // meant for them cannot send the destination.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.margin + Theme.controlHeight

                Caption {
                    objectName: "lblSendtoGPSInfo"
                    anchors.fill: parent
                    anchors.bottomMargin: Theme.gap
                    text: qsTrId("sendRouteFavorite.Send.Label")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
