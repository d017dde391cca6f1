import QtQuick
import Nexavo.Views

MouseArea {
    id: tab

    property string text
    property string iconName
    property bool selected
    property bool closeable: true
    property alias closeButton: closeLook.sourceComponent

    signal closeTab

    objectName: "tab"
    width: Math.max(Theme.pick(40, 30, 30), Math.min(skin.implicitWidth, Theme.pick(200, 150, 150)))
    height: Math.max(35, Theme.dp(30))
    hoverEnabled: true
    Accessible.role: Accessible.PageTab
    Accessible.name: text

    BriskoTabBarButtonSkin {
        id: skin
        anchors.fill: parent
        text: tab.text
        iconName: tab.iconName
        selected: tab.selected
        over: tab.containsMouse
        down: tab.pressed
        labelInset: tab.closeable ? Theme.pick(40, 30, 30) : Theme.pick(19, 14, 14)
    }

    MouseArea {
        objectName: "closeButton"
        anchors.right: parent.right
        width: Theme.pick(40, 30, 30)
        height: parent.height
        visible: tab.closeable && closeLook.status === Loader.Ready
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("General.Button.Cancel")
        onClicked: tab.closeTab()

        Loader {
            id: closeLook
            anchors.centerIn: parent
        }
    }
}
