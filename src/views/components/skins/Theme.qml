pragma Singleton
import QtQuick
import Nexavo.Runtime

// The app's colours and measures. Lengths are in pixels of the current density class.
QtObject {
    readonly property color ground: "#0E1116"
    readonly property color surface: "#1A1F27"
    readonly property color chrome: "#282E38"
    readonly property color outline: "#3A424F"
    readonly property color text: "#FFFFFF"
    readonly property color muted: "#A3ACB9"
    readonly property color accent: "#E4B423"
    readonly property color textOnAccent: "#14171C"
    readonly property color success: "#3DBE7B"
    readonly property color danger: "#F0524F"

    readonly property string family: "KestrinRegular"
    readonly property int smallFont: dp(11)
    readonly property int bodyFont: dp(13.4)
    readonly property int titleFont: dp(17)

    readonly property int gap: dp(8)
    readonly property int margin: dp(14)
    readonly property int radius: dp(8)
    readonly property int controlHeight: dp(38)
    readonly property int iconSize: dp(18)
    readonly property int line: Stage.density === 320 ? 2 : 1

    // Pixels for a length that is given for class 160.
    function dp(length: real): int {
        return Math.round(length * pick(2, 1.5, 1));
    }

    function pick(at320: real, at240: real, at160: real): real {
        return Stage.density === 320 ? at320 : Stage.density === 240 ? at240 : at160;
    }
}
