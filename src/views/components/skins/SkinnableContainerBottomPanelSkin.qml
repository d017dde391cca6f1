import QtQuick
import Nexavo.Runtime

Picture {
    source: "art/DPI240/SkinnableContainerBottomPanelSkin240Dpi"
    stretch: true
}
