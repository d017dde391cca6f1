import QtQuick
import QtQuick.Templates as T

ListView {
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    Accessible.role: Accessible.List
    T.ScrollIndicator.vertical: ScrollMark {}
}
