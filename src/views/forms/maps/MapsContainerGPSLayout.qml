import QtQuick
import QtQuick.Layouts
import Nexavo.Views

SessionScreen {
    id: root

    required property MapsContainerGPS host

    view: host

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ResultStripLayout {
            Layout.fillWidth: true
            host: root.host.headerResults
            visible: hasText
        }

        VTMapLayout {
            objectName: "mapGPS"
            Layout.fillWidth: true
            Layout.fillHeight: true
            host: root.host.map
        }

        FormButton {
            objectName: "btnSendtoGPS"
            Layout.margins: Theme.gap
            primary: true
            iconName: "send-gps"
            text: qsTrId("sendRouteFavorite.SendToVehicle")
            onClicked: root.host.btnSendtoGPS_clickHandler()
        }
    }
}
