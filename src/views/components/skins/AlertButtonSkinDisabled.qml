import QtQuick

AlertButtonSkin {
    artwork: "art/DPI320/AlertButtonDisabled"
    disabledColor: "#999999"
}
