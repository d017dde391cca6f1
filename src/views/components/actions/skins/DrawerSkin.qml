import QtQuick
import Nexavo.Views

Rectangle {
    property string handleIcon: "chevron-up"

    objectName: "DrawerSkin"
    color: Theme.surface
}
