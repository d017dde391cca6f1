import QtQuick
import Nexavo.Views

Picture {
    source: "art/DPI240/SkinnableContainerBottomPanelSkin240Dpi"
    stretch: true
}
