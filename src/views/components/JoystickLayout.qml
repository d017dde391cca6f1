import QtQuick
import Nexavo.Views

MouseArea {
    id: root

    required property Joystick host

    function fromMiddle(x: real, y: real): point {
        return Qt.point(x - width / 2, y - height / 2);
    }

    objectName: "joyComponentMap"
    implicitWidth: ring.implicitWidth
    implicitHeight: ring.implicitHeight
    cursorShape: Qt.PointingHandCursor
    Accessible.role: Accessible.Dial
    Accessible.name: qsTrId("maps.Joystick")
    onPressed: mouse => host.press(fromMiddle(mouse.x, mouse.y))
    onPositionChanged: mouse => host.move(fromMiddle(mouse.x, mouse.y))
    onReleased: host.release()
    onCanceled: host.release()
    onEnabledChanged: host.release()

    Picture {
        id: ring
        objectName: "CircleJoy"
        source: "map/joystickRing"
    }

    Item {
        anchors.centerIn: parent
        rotation: root.host.rotation

        // On a map the knob floats free.
        Repeater {
            model: ["shaft", "shaft1"]

            Picture {
                required property string modelData

                objectName: modelData
                y: -height / 2
                opacity: 0
                source: "map/joystickShaft"
            }
        }

        Picture {
            objectName: "knob"
            x: root.host.knobX - width / 2
            y: -height / 2
            rotation: -root.host.rotation
            antialiasing: true
            source: "map/joystickKnob"
        }
    }
}
