import QtQuick
import Nexavo.Views

AlertButtonSkin {
    artwork: "art/DPI320/AlertButtonDisabled"
    disabledColor: "#999999"
}
