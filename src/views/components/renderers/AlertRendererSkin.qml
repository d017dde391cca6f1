import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

AlertRenderer {
    id: row

    required property AlertColumns columns

    component Cell: Label {
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 2
        color: Theme.muted
    }

    objectName: "AlertRenderer"
    implicitHeight: Math.ceil(Math.max(columns.pictureSize, date.height, columns.font * 2.5)) + 2 * columns.padding

    T.ItemDelegate {
        id: body
        anchors.fill: parent
        Accessible.role: Accessible.ListItem
        Accessible.name: [row.alertDescription, row.alertDeviceName, row.alertCreateDate].join(", ")
        onClicked: row.showAlerts_clickHandler()

        background: Rectangle {
            color: row.selected || body.down ? Theme.surface : Theme.ground
        }
    }

    Separator {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Picture {
        objectName: "alertLevelIcon"
        x: row.columns.padding
        anchors.verticalCenter: parent.verticalCenter
        width: row.columns.pictureSize
        height: width
        source: row.alertLevelIcon
    }

    Cell {
        objectName: "alertDescription"
        x: row.columns.descriptionX
        width: row.columns.descriptionWidth
        text: row.alertDescription
        color: Theme.text
        font.pixelSize: row.columns.font
        font.weight: Font.DemiBold
    }

    Cell {
        objectName: "alertDeviceName"
        x: row.columns.nameX
        width: row.columns.nameWidth
        text: row.alertDeviceName
        font.pixelSize: row.columns.font
    }

    Cell {
        id: date
        objectName: "alertCreateDate"
        x: row.columns.dateX
        width: row.columns.dateWidth + row.columns.gap
        text: row.alertCreateDate
        font.pixelSize: row.columns.font
    }

    CheckBoxSkin {
        objectName: "knowAlerts"
        x: row.columns.boxX
        width: row.width - x
        height: row.height
        checked: row.ticked
        Accessible.name: row.alertDescription
        onClicked: row.knowAlerts_clickHandler()
    }
}
