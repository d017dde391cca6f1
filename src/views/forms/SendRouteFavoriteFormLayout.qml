import QtQuick
import Nexavo.Views

SessionScreen {
    required property SendRouteFavoriteForm host

    view: host
}
