import QtQuick

SessionScreen {
    required property SendRouteFavoriteForm host

    view: host
}
