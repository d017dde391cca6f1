import QtQuick

SessionScreen {
    required property MapsContainerActionsMaps host

    view: host
}
