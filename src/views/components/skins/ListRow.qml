import QtQuick
import Nexavo.Views

DisplayLabelRenderer {
    id: row

    width: ListView.view.width
    color: highlighted ? Theme.accent : Theme.text

    background: Rectangle {
        color: row.down || row.highlighted || row.visualFocus ? Theme.chrome : "transparent"

        Separator {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
}
