#pragma once

#include "runtime/events/Signal.h"
#include "runtime/geo/GeoPoint.h"
#include "runtime/time/Clock.h"

#include <QPointF>

namespace nexavo {

class TiledMapView;

/// Reads the pinch, which zooms a map by one level at most, and the tap-and-hold from the fingers on it.
class MapGestures
{
public:
    explicit MapGestures(TiledMapView& map);

    /// One finger has rested on this place for long enough.
    Signal<GeoPoint> held;

private:
    struct Finger
    {
        int id = 0;
        QPointF position;
    };

    void touchBegin(Finger finger);
    void touchMove(Finger finger);
    void touchEnd(int id);
    void startHold(QPointF position);
    void endPinch();

    TiledMapView& m_map;
    int m_touchCount = 0;
    Finger m_first;
    Finger m_second;
    GeoPoint m_centre;
    Duration m_pinchStart{};
    double m_pinchScale = 1;
    /// The product of the ratios by which the distance of the fingers has changed.
    double m_product = 1;
    int m_zoomStep = 0;
    Watcher m_hold;
    Watchers m_watchers;
};

} // namespace nexavo
