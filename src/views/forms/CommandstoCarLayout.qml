import QtQuick
import Nexavo.Views

SessionScreen {
    id: root

    required property CommandstoCar host

    view: host

    ResultStripLayout {
        id: strip
        width: parent.width
        host: root.host.headerResults
    }

    ButtonGrid {
        anchors.fill: parent
        anchors.topMargin: strip.height
        host: root.host
    }
}
