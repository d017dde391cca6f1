import QtQuick
import Nexavo.Views

DrawerSkin {
    objectName: "DrawerSkinDown"
    handleIcon: "chevron-down"
}
