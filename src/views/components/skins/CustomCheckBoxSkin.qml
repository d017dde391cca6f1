import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

// Looks the same whether it is ticked or not, so no box that the user must read wears it.
T.CheckBox {
    id: box

    property color chromeColor: Theme.chrome
    readonly property int side: Theme.pick(64, 48, 32)
    readonly property int boxBorder: Theme.pick(4, 2, 2)

    implicitWidth: side + (text ? spacing + caption.implicitWidth : 0)
    implicitHeight: side
    spacing: Theme.pick(20, 15, 10)
    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    indicator: Rectangle {
        width: box.side
        height: box.side
        radius: box.boxBorder
        color: Theme.muted

        Rectangle {
            anchors.fill: parent
            anchors.margins: box.boxBorder
            radius: box.boxBorder / 2
            color: box.chromeColor
        }
    }

    Label {
        id: caption
        x: box.side + box.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: box.text
    }
}
