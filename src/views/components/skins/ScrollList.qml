import QtQuick
import QtQuick.Templates as T
import Nexavo.Views

ListView {
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    Accessible.role: Accessible.List
    T.ScrollIndicator.vertical: ScrollMark {}
}
