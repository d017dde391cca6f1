#pragma once

#include <QString>

namespace nexavo {

/// The levels of an alert, and the two events that the client knows by number.
struct EAlertLevel
{
    static constexpr QLatin1StringView HIGH{"High"};
    static constexpr QLatin1StringView LOW{"Low"};
    /// A text message for the navigation unit.
    static constexpr QLatin1StringView TPND{"TPND"};
    static constexpr QLatin1StringView NOT_APPLICABLE{"NA"};

    static constexpr int AlertSpeed = 15;
    static constexpr int AlertParking = 57;
};

/// The kinds of the message dialog. The first is the busy notice, which has no button.
struct EAlertDialogType
{
    enum : unsigned {
        ALERTDIALOG_LOGIN = 1,
        ALERTDIALOG_OK = 2,
        ALERTDIALOG_YESNO = 3,
        ALERTDIALOG_ENABLEDISABLE = 4,
        ALERTCALLPHONE = 5,
        ALERTDIALOG_ACTUALIZE = 6,
    };
};

/// The unit in which a user reads speeds. They always travel in km/h.
struct EDistanceUnit
{
    static constexpr QLatin1StringView KM{"Km"};
    static constexpr QLatin1StringView MILE{"Mile"};

    static constexpr double KilometresPerMile = 1.609344;
};

/// What the controls of a map ask of its screen.
struct EMapControls
{
    static constexpr QLatin1StringView MAP_CONTROL_UP{"mapControlUp"};
    static constexpr QLatin1StringView MAP_CONTROL_DOWN{"mapControlDown"};
    static constexpr QLatin1StringView MAP_CONTROL_LEFT{"mapControlLeft"};
    static constexpr QLatin1StringView MAP_CONTROL_RIGHT{"mapControlRight"};
    static constexpr QLatin1StringView MAP_CONTROL_CENTER{"mapControlCenter"};
    static constexpr QLatin1StringView MAP_CONTROL_ZOOM_PLUS{"mapControlZoomPlus"};
    static constexpr QLatin1StringView MAP_CONTROL_ZOOM_MINUS{"mapControlZoomMinus"};
    static constexpr QLatin1StringView MAP_CONTROL_TRAFFIC{"mapControlTraffic"};
    static constexpr QLatin1StringView MAP_CONTROL_CENTERWITHZOOM{"mapControlCenterZoom"};
    static constexpr QLatin1StringView MAP_CONTROL_SENDTOGPS{"mapControlSendtoGPS"};
    static constexpr QLatin1StringView MAP_CONTROL_SEARCHGPS{"mapControlSearchGPS"};
    static constexpr QLatin1StringView MAP_CONTROL_FINDME{"mapControlFindMe"};
    static constexpr QLatin1StringView MAP_CONTROL_FOLLOWME{"mapControlFollowMe"};
};

/// The types of a map.
struct EMapType
{
    static constexpr QLatin1StringView NORMAL{"NORMAL_map_type"};
    static constexpr QLatin1StringView SATELLITE{"SATELLITE_map_type"};
    static constexpr QLatin1StringView HYBRID{"HYBRID_map_type"};
};

/// How a navigation unit is to use the text sent with a destination.
struct EPNDNavigation
{
    static constexpr QLatin1StringView UseTextasPoi{"UsetextasPOI"};
    static constexpr QLatin1StringView Usetextasaddress{"Usetextasaddress"};
    static constexpr QLatin1StringView Usetextasname{"Usetextasname"};
};

} // namespace nexavo
