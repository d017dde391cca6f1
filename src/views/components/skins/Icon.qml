import QtQuick
import Nexavo.Views

Picture {
    property string name
    property int size: Theme.iconSize

    source: name ? "icons/" + name : ""
    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
}
