import QtQuick
import Nexavo.Views

SessionScreen {
    required property MapsContainerAlertsMaps host

    view: host
}
