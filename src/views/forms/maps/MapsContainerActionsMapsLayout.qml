import QtQuick
import Nexavo.Views

SessionScreen {
    required property MapsContainerActionsMaps host

    view: host
}
