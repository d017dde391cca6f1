import QtQuick
import Nexavo.Views

SessionScreen {
    id: root

    required property MapsContainerActionsMaps host

    view: host

    ResultStripLayout {
        id: strip
        width: parent.width
        host: root.host.headerResults
        visible: hasText
    }

    VTMapLayout {
        anchors.fill: parent
        anchors.topMargin: strip.visible ? strip.height : 0
        // A landscape map is too low for the drawer's handle to lie over it: the info window would pass under
        // the handle.
        anchors.bottomMargin: Stage.landscape ? menu.handleHeight : 0
        host: root.host.mapActions
        showsTraffic: root.host.canShowTraffic
        bottomInset: menu.host.contentHeight
    }

    DrawerLayout {
        id: menu
        objectName: "menu"
        anchors.bottom: parent.bottom
        width: parent.width
        title: qsTrId("maps.Actions")
        host: root.host.menu

        SubViewActionsMapsPortraitLayout {
            width: parent.width
            controlsHeight: root.host.menu.ContainerButtomsHeight
            host: root.host.actionsMap
            canShowTraffic: root.host.canShowTraffic
        }
    }
}
