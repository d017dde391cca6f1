import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

T.ScrollIndicator {
    implicitWidth: Theme.dp(3)
    visible: size < 1
    minimumSize: 0.06

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.outline
    }
}
