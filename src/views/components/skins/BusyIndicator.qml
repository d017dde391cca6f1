import QtQuick
import Nexavo.Views

Icon {
    id: spinner

    name: "busy"
    color: Theme.accent
    antialiasing: true
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("General.Busy")

    // Decoration that nothing waits for, so it may turn in real time.
    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
