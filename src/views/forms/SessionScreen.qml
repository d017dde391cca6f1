import QtQuick
import Nexavo.Views

// The header, and below it whatever the screen declares.
Screen {
    id: screen

    default property alias content: body.data
    required property SessionView view
    readonly property alias body: body

    data: [
        Item {
            id: body
            anchors.fill: parent
            anchors.topMargin: header.height
        },
        HeaderLayout {
            id: header
            width: screen.width
            host: screen.view.headerMain
        }
    ]
}
