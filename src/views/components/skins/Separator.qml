import QtQuick

Rectangle {
    implicitHeight: Theme.line
    color: Theme.chrome
}
