import QtQuick
import Nexavo.Views

Rectangle {
    implicitHeight: Theme.line
    color: Theme.chrome
}
