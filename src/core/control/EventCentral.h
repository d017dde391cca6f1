#pragma once

#include "runtime/amf/Value.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/events/Singleton.h"

namespace nexavo {

/// Announces that a field of the model has changed: "HEADER_" types to the header, "ACTION_" types to the
/// vehicle map.
class ProjectEvent : public Event
{
public:
    static constexpr QLatin1StringView HEADER_NewAlertIncoming_CHANGED{"HEADER_NewAlertIncoming_CHANGED"};
    static constexpr QLatin1StringView HEADER_allAlertsDevices_CHANGED{"HEADER_allAlertsDevices_CHANGED"};
    static constexpr QLatin1StringView HEADER_deviceWatch_CHANGED{"HEADER_deviceWatch_CHANGED"};
    static constexpr QLatin1StringView HEADER_selectDeviceVOWatch_CHANGED{
        "HEADER_selectDeviceVOWatch_CHANGED"};
    static constexpr QLatin1StringView HEADER_watchlastPosGeoNoActive_CHANGED{
        "HEADER_watchlastPosGeoNoActive_CHANGED"};
    static constexpr QLatin1StringView ACTION_incominglastWatcher_CHANGED{
        "ACTION_incominglastWatcher_CHANGED"};
    static constexpr QLatin1StringView ACTION_findmeWatcher_CHANGED{"ACTION_findmeWatcher_CHANGED"};
    static constexpr QLatin1StringView ACTION_DrawTrafficData_CHANGED{"ACTION_DrawTrafficData_CHANGED"};
    static constexpr QLatin1StringView ACTION_followmeWatch_CHANGED{"ACTION_followmeWatch_CHANGED"};
    static constexpr QLatin1StringView ACTION_checkResult_CHANGED{"ACTION_checkResult_CHANGED"};
    static constexpr QLatin1StringView ACTION_TimerfollowmeWatch_CHANGED{"ACTION_TimerfollowmeWatch_CHANGED"};
    static constexpr QLatin1StringView ACTION_lookFollowMe_CHANGED{"ACTION_lookFollowMe_CHANGED"};

    explicit ProjectEvent(QString eventType, Value parameters = {})
        : Event(std::move(eventType)), params(std::move(parameters))
    {
    }

    Value params;
};

/// An event that a component sends on itself, with one value.
class CustomEvent : public Event
{
public:
    /// Carries an `EMapControls` text.
    static constexpr QLatin1StringView MapControls{"mapsControlsEvents"};

    CustomEvent(QString eventType, Value payload) : Event(std::move(eventType)), data(std::move(payload)) {}

    Value data;
};

/// The app-wide event bus.
class EventCentral : public EventDispatcher
{
public:
    explicit EventCentral(SingletonKey<EventCentral> key = {})
    {
        key.require("Error: Instantiation failed; Use EventCentral.getInstance()");
    }

    static EventCentral& getInstance()
    {
        static EventCentral bus(SingletonKey<EventCentral>::grant());
        return bus;
    }
};

} // namespace nexavo
