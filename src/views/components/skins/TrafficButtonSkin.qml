import QtQuick
import Nexavo.Views

MainButtonSkin {
    normalColor: checked ? Theme.text : "#999999"
    iconColor: checked ? Theme.success : Theme.muted
    Accessible.checkable: true
    Accessible.checked: checked
}
