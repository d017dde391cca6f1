#pragma once

#include "core/vo/MapRecords.h"
#include "runtime/map/Overlays.h"
#include "runtime/time/Timer.h"

namespace nexavo {

class VTMap;

/// The traffic events of the visible area, on the vehicle map. The map's traffic toggle is its switch.
class TrafficOverlay
{
public:
    explicit TrafficOverlay(VTMap& view);
    ~TrafficOverlay();
    Q_DISABLE_COPY_MOVE(TrafficOverlay)

    /// Applies the state of the switch.
    void mapTrafficEvent();

private:
    [[nodiscard]] bool isCloseEnough() const;
    void zoomMarkers();
    void getTrefficcData() const;
    void trafficTimerEvent() const { getTrefficcData(); }
    void TrafficMessageArrayChange();
    void drawEvent(const TrafficMessageVO& event);
    void DrawPolyline(const QList<GeoPoint>& points);
    void dispose();

    VTMap& m_view;
    Ref<DrawingGroup> trafficLayer;
    Timer trafficTimer{30s};
    Watchers m_watchers;
};

} // namespace nexavo
