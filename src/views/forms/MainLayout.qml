import QtQuick
import Nexavo.Views

SessionScreen {
    id: root

    required property MainMenu host

    view: host

    ButtonGrid {
        anchors.fill: parent
        host: root.host
    }
}
