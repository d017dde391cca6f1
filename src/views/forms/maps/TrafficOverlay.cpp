#include "views/forms/maps/TrafficOverlay.h"

#include "core/control/RequestEvents.h"
#include "core/managers/TrafficManager.h"
#include "core/util/VTStrings.h"
#include "views/forms/maps/TrafficChain.h"
#include "views/forms/maps/VTMap.h"

namespace nexavo {

TrafficOverlay::TrafficOverlay(VTMap& view) : m_view(view)
{
    m_watchers += trafficTimer.tick.watch([this] { trafficTimerEvent(); });
    m_watchers += EventCentral::getInstance().addEventListener(ProjectEvent::ACTION_DrawTrafficData_CHANGED,
                                                               [this] { TrafficMessageArrayChange(); });
    m_watchers += TrafficManager::instance().trafficZoomBarStyle.watch(
        [&view](const QString& style) { view.IsMaponTraffic = style == TrafficManager::TrafficZoomBar; });
}

TrafficOverlay::~TrafficOverlay()
{
    m_view.mapModel->isTrafficOn = false;
    TrafficManager::instance().trafficZoomBarStyle = TrafficManager::PlainZoomBar;
}

void TrafficOverlay::mapTrafficEvent()
{
    zoomMarkers();
    Field<bool>& isTrafficOn = m_view.mapModel->isTrafficOn;
    if (isTrafficOn == m_view.btnTraffic)
        return;
    isTrafficOn = m_view.btnTraffic;
    if (isTrafficOn) {
        getTrefficcData();
        trafficTimer.restart();
    } else {
        trafficTimer.reset();
    }
}

bool TrafficOverlay::isCloseEnough() const
{
    return m_view.map()->zoom() >= TrafficManager::trafficLevelZoom;
}

void TrafficOverlay::zoomMarkers()
{
    const bool isShown = m_view.btnTraffic && isCloseEnough();
    TrafficManager::instance().trafficZoomBarStyle =
        isShown ? TrafficManager::TrafficZoomBar : TrafficManager::PlainZoomBar;
    if (!isShown)
        return dispose();
    TrafficMessageArrayChange();
    getTrefficcData();
}

void TrafficOverlay::getTrefficcData() const
{
    if (!isCloseEnough())
        return;
    const auto [southWest, northEast] = m_view.map()->bounds();
    GetTrafficAppMobileEvent({.point1 = {southWest.longitude, northEast.latitude},
                              .point2 = {northEast.longitude, northEast.latitude},
                              .point3 = {southWest.longitude, southWest.latitude},
                              .point4 = {northEast.longitude, southWest.latitude}})
        .dispatch();
}

void TrafficOverlay::TrafficMessageArrayChange()
{
    dispose();
    if (!m_view.btnTraffic)
        return;
    trafficLayer = std::make_shared<DrawingGroup>();
    if (const Ref<RecordList<TrafficMessageVO>> events = m_view.mapModel->TrafficMessageArray) {
        for (const Ref<TrafficMessageVO>& event : *events)
            drawEvent(*event);
    }
    // Beneath the vehicle, which its icons would hide otherwise.
    m_view.map()->addOverlay(trafficLayer, TiledMapView::Stacking::Beneath);
}

void TrafficOverlay::drawEvent(const TrafficMessageVO& event)
{
    QList<GeoPoint> points;
    for (const Ref<TrafficLocationPointVO>& segment : SortSegmentPoints(event.TrafficLocationPoint)) {
        points.append({segment->Point_Y1, segment->Point_X1});
        points.append({segment->Point_Y2, segment->Point_X2});
    }
    DrawPolyline(points);
    if (points.isEmpty())
        return;

    const auto marker = std::make_shared<MapMarker>(event.Direction == 0 ? points.first() : points.last());
    // A code that is not set, or is beyond an integer, has no icon.
    if (std::abs(event.EventCode) < std::numeric_limits<int>::max())
        marker->icon = TrafficManager::chooseIconEvent(static_cast<int>(event.EventCode));
    marker->label = VTStrings::fromNumber(event.Segment);
    marker->offset = {10, 10};
    trafficLayer->overlays.append(marker);
}

void TrafficOverlay::DrawPolyline(const QList<GeoPoint>& points)
{
    trafficLayer->overlays.append(std::make_shared<MapLine>(points, 5, Qt::red, 0.8));
}

void TrafficOverlay::dispose()
{
    m_view.map()->removeOverlay(std::exchange(trafficLayer, nullptr));
}

} // namespace nexavo
