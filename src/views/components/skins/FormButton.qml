import QtQuick
import QtQuick.Layouts
import Nexavo.Views

// A button that shares a row of a form or a dialog equally with its neighbours.
NormalButtonSkin {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: Theme.controlHeight
}
