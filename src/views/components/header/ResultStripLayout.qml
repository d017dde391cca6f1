import QtQuick
import QtQuick.Layouts
import Nexavo.Views

Rectangle {
    id: strip

    required property ResultStrip host
    readonly property bool hasText: host.visible && host.hasLine && host.text !== ""

    objectName: "headerResults"
    implicitHeight: Theme.dp(40)
    color: hasText ? Theme.surface : "transparent"
    Accessible.role: Accessible.StatusBar
    Accessible.name: host.text

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        visible: strip.hasText
        spacing: Theme.gap

        BusyIndicator {
            objectName: "biActionsProgress" + strip.host.suffix
            visible: strip.host.busy
        }

        Label {
            objectName: "lblResultsActions" + strip.host.suffix
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: strip.host.text
            color: strip.host.color
            font.pixelSize: Theme.dp(12)
            font.weight: Font.DemiBold
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.dp(9)
            verticalAlignment: Text.AlignVCenter
        }

        Label {
            objectName: "lblStatusActions" + strip.host.suffix
            visible: text !== ""
            text: strip.host.status
            color: Theme.success
            font.weight: Font.DemiBold
        }

        Caption {
            objectName: "lblDateActions" + strip.host.suffix
            Layout.maximumWidth: strip.width * 0.22
            visible: text !== ""
            text: strip.host.date
            font.pixelSize: Theme.dp(10)
            maximumLineCount: 2
            horizontalAlignment: Text.AlignRight
        }
    }
}
