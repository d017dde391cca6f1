#pragma once

#include "core/control/EventCentral.h"
#include "core/model/Model.h"
#include "runtime/map/MapCallout.h"
#include "runtime/map/Overlays.h"

#include <deque>

namespace nexavo {

class ProgressDialog;
class ResultStrip;
class VTMap;

/// The vehicle's last reported position on the vehicle map, and its info window.
class VehicleMarker
{
public:
    VehicleMarker(VTMap& view, ProgressDialog& progress, ResultStrip& results);

    /// Draws the position that the model holds and centres the map on it.
    void viewMapDevicesCenter();
    /// Draws the next position that the bus announces with this event, and no later one.
    void awaitPosition(QLatin1StringView eventType = ProjectEvent::ACTION_findmeWatcher_CHANGED);
    /// Opens the info window a second from now, if it is wanted then.
    void Delay_ClickEvent();

    /// The next info-window timer opens the info window.
    bool ShowDeviceInformation = false;
    /// The user has declined to interrupt the running action; the next timer waits for its position again.
    bool choseNotCancel = false;

private:
    void reportOutOfCoverage();
    void showWait();
    void placeMarker();
    [[nodiscard]] QString iconName() const;
    [[nodiscard]] QString vehicleName() const;
    [[nodiscard]] QString infoText(bool isCurrent) const;
    void CompleteTimer();
    void Display_Information();

    Model& m_model = Model::instance();
    VTMap& m_view;
    ProgressDialog& m_progress;
    ResultStrip& m_results;

    Ref<MapMarker> marker;
    Ref<IncomingMessageStatusVO> message;
    GeoPoint latLng;
    CalloutStyle infoStyle;
    Watcher m_nextPosition;
    std::deque<Watcher> m_infoTimers;
};

} // namespace nexavo
