import QtQuick
import Nexavo.Views

Item {
    id: root

    required property MapControlStrip host
    property bool canShowTraffic
    property int controlsHeight
    readonly property int buttonWidth: Math.min(Theme.dp(120), (width - 4 * Theme.gap) / 3)
    readonly property int buttonHeight: controlsHeight - Theme.gap

    objectName: "subViewActionsMapsPortrait"

    Row {
        objectName: "grp_MapControls"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        height: root.controlsHeight
        spacing: Theme.gap

        TrafficButtonSkin {
            objectName: "btnTraffic"
            width: root.buttonWidth
            height: root.buttonHeight
            enabled: root.canShowTraffic
            checked: root.host.btnTraffic
            iconName: "traffic"
            text: qsTrId("maps.Traffic")
            onClicked: root.host.toggleTraffic()
        }

        MainButtonSkin {
            objectName: "btn_FindMe"
            width: root.buttonWidth
            height: root.buttonHeight
            enabled: root.host.canFindMe
            iconName: "find-me"
            text: qsTrId("mapsContainerActionsMaps.ActionFindMe")
            onClicked: root.host.findMe()
        }

        MainButtonSkin {
            objectName: "btn_FollowMe"
            width: root.buttonWidth
            height: root.buttonHeight
            enabled: root.host.canFollowMe
            iconName: "follow-me"
            text: qsTrId("mapsContainerActionsMaps.ActionFollowMe")
            onClicked: root.host.followMe()
        }
    }
}
