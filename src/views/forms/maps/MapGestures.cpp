#include "views/forms/maps/MapGestures.h"

#include "core/model/Model.h"
#include "runtime/map/TiledMapView.h"

#include <QLineF>

namespace nexavo {
namespace {

constexpr Duration AndroidHold = 1700ms;
constexpr Duration IOSHold = 612ms;
/// A pinch that lasts longer ends without an animation.
constexpr Duration QuickPinch = 1s;
constexpr double ScaleStep = 0.01;

} // namespace

MapGestures::MapGestures(TiledMapView& map) : m_map(map)
{
    m_watchers += map.pointers.pressed.watch([this](int id, QPointF at) { touchBegin({id, at}); });
    m_watchers += map.pointers.moved.watch([this](int id, QPointF at) { touchMove({id, at}); });
    m_watchers += map.pointers.released.watch([this](int id) { touchEnd(id); });
}

void MapGestures::touchBegin(Finger finger)
{
    m_hold.reset();
    m_touchCount = (m_touchCount + 1) % 3;
    if (m_touchCount == 1) {
        m_first = finger;
        m_zoomStep = 0;
        startHold(finger.position);
    } else if (m_touchCount == 2) {
        m_second = finger;
        m_centre = m_map.centre();
        m_pinchStart = Clock::current().elapsed();
        m_pinchScale = 1;
    } else {
        m_map.setDisplayScale(1);
    }
}

void MapGestures::startHold(QPointF position)
{
    const Model& model = Model::instance();
    if (model.isAndroid() || model.isIOS()) {
        m_hold = Clock::current().after(model.isIOS() ? IOSHold : AndroidHold,
                                        [this, position] { held.notify(m_map.toGeo(position)); });
    }
}

void MapGestures::touchMove(Finger finger)
{
    m_hold.reset();
    const bool isFirst = finger.id == m_first.id;
    const double before = QLineF(m_first.position, m_second.position).length();
    (isFirst ? m_first : m_second).position = finger.position;
    if (m_touchCount != 2)
        return;

    const double ratio = before > 0 ? QLineF(m_first.position, m_second.position).length() / before : 1;
    if (ratio != 1)
        m_pinchScale += ratio > 1 ? ScaleStep : -ScaleStep;
    m_map.setCentre(m_centre);
    m_product *= ratio;
    if (m_product < 0.9 || m_product > 1.1)
        m_zoomStep = std::exchange(m_product, 1) < 1 ? -1 : 1;
    if ((m_map.zoom() > 1 || m_pinchScale > 1) && m_pinchScale > 0.5 && m_pinchScale < 2)
        m_map.setDisplayScale(m_pinchScale);
}

void MapGestures::touchEnd(int id)
{
    m_hold.reset();
    if (m_touchCount == 2)
        endPinch();
    m_touchCount = std::max(m_touchCount - 1, 0);
    if (m_touchCount == 1 && id == m_first.id)
        m_first = m_second;
}

void MapGestures::endPinch()
{
    const int step = std::exchange(m_zoomStep, 0);
    const bool isAtLimit = m_map.zoom() == TileSource::MaxZoom && step > 0;
    m_map.animatedZoom = !isAtLimit && Clock::current().elapsed() - m_pinchStart <= QuickPinch;
    m_map.setCentre(m_centre);
    // Also without a step, which takes the display back to its own size.
    m_map.setZoom(m_map.zoom() + step);
    m_map.animatedZoom = true;
}

} // namespace nexavo
