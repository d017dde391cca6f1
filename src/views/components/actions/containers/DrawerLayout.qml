import QtQuick
import Nexavo.Views

Item {
    id: root

    required property Drawer host
    property string title
    default property alias content: contentGroup.data
    readonly property real handleHeight: openButton.height

    implicitWidth: 100
    implicitHeight: openButton.height + contentGroup.height
    opacity: enabled ? 1 : 0.5

    // Keeps presses from what lies beneath.
    MouseArea {
        anchors.fill: contentGroup
    }

    Loader {
        id: skin
        anchors.fill: contentGroup
        source: root.host.skin
    }

    BriskoTabBar {
        id: openButton
        objectName: "openButton"
        anchors.horizontalCenter: parent.horizontalCenter
        tabs: [root.title]
        iconName: (skin.item as DrawerSkin)?.handleIcon ?? ""
        onPointerMoved: position => root.host.dragTo(position)
        onPointerReleased: position => root.host.releaseAt(position)
    }

    Item {
        id: contentGroup
        objectName: "contentGroup"
        y: openButton.height
        width: parent.width
        height: Math.round(root.host.contentHeight)
        visible: height > 0
        clip: true
    }
}
