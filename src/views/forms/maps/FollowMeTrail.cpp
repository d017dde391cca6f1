#include "views/forms/maps/FollowMeTrail.h"

#include "runtime/map/TiledMapView.h"

namespace nexavo {

void FollowMeTrail::draw(const PositionList& reports)
{
    clear();
    followMeLayer = std::make_shared<DrawingGroup>();
    QList<GeoPoint> points;
    for (const Ref<IncomingMessageStatusVO>& report : reports) {
        points.append({report->Latitude, report->Longitude});
        const auto pin = std::make_shared<MapMarker>(points.last());
        pin->label = QString::number(++ContPoints);
        followMeLayer->overlays.append(pin);
    }
    followMeLayer->overlays.append(std::make_shared<MapLine>(points, 3, Qt::red, 0.8));
    // Or its newest pin would hide the vehicle.
    m_map.addOverlay(followMeLayer, TiledMapView::Stacking::Beneath);
}

void FollowMeTrail::clear()
{
    m_map.removeOverlay(std::exchange(followMeLayer, nullptr));
    ContPoints = 0;
}

} // namespace nexavo
