import QtQuick

SessionScreen {
    required property MapsContainerAlertsMaps host

    view: host
}
