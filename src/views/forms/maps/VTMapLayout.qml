import QtQuick
import Nexavo.Views

Item {
    id: root

    required property VTMap host
    property bool showsTraffic
    // How much of the lower edge something else covers.
    property real bottomInset

    component MapButton: IconButton {
        width: Theme.pick(48, 39, 32) + Theme.dp(12)
        height: width
    }

    objectName: "VTMap"
    enabled: host.enabled
    clip: true

    Item {
        id: mapContainer
        objectName: "mapContainer"
        anchors.fill: parent
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("maps.Map")
        Component.onCompleted: root.host.showIn(mapContainer)
    }

    InfoWindow {
        callout: root.host.map.callout
        room: root.width
    }

    CustomMarkerLayout {
        z: 1
        host: root.host.holdPanel
        onDragged: root.host.Remove_mark()
    }

    Rectangle {
        objectName: "loadingBar"
        x: Theme.dp(1)
        y: Theme.dp(1)
        width: Theme.dp(150)
        height: Theme.dp(5)
        visible: root.host.loading
        color: "transparent"
        border.color: "#B3333333"
        border.width: Theme.line

        Rectangle {
            anchors.fill: parent
            color: "#66333333"
            transform: Scale {
                xScale: root.host.loaded
            }
        }
    }

    Caption {
        objectName: "attribution"
        anchors.right: parent.right
        anchors.rightMargin: Theme.dp(4)
        y: Theme.dp(2)
        visible: root.host.needsAttribution
        text: qsTrId("maps.Attribution")
        color: Theme.outline
        font.pixelSize: Theme.dp(8)
    }

    JoystickLayout {
        host: root.host.joyComponentMap
        x: Theme.gap
        y: root.height - root.bottomInset - height - Theme.gap
    }

    MouseArea {
        anchors.fill: buttons
        onClicked: root.host.Remove_mark()
    }

    Grid {
        id: buttons
        x: root.width - width - Theme.gap
        y: root.height - root.bottomInset - height - Theme.gap
        columns: Stage.landscape && root.bottomInset > 0 ? 3 : 1
        spacing: Theme.dp(6)

        MapButton {
            objectName: "btnTraffic"
            visible: root.showsTraffic
            iconName: "traffic"
            Accessible.name: qsTrId("maps.Traffic")
            Accessible.checkable: true
            Accessible.checked: root.host.btnTraffic
            onClicked: root.host.toggleTraffic()

            // Gold while the map is too far out for traffic.
            FocusRing {
                visible: root.host.btnTraffic
                border.color: root.host.IsMaponTraffic ? Theme.success : Theme.accent
                border.width: Theme.dp(2.5)
            }
        }

        MapButton {
            objectName: "ZoomIn"
            iconName: "plus"
            Accessible.name: qsTrId("maps.ZoomIn")
            onClicked: root.host.zoomIn()
        }

        MapButton {
            objectName: "ZoomOut"
            iconName: "minus"
            Accessible.name: qsTrId("maps.ZoomOut")
            onClicked: root.host.zoomOut()
        }
    }
}
