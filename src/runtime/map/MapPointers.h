#pragma once

#include "runtime/events/Signal.h"
#include "runtime/time/Clock.h"

#include <QMap>
#include <QPointF>

namespace nexavo {

/// Follows the fingers on a map, of which the mouse is one, and tells drags and double taps from them.
class MapPointers
{
public:
    void press(int id, QPointF position);
    void move(int id, QPointF position);
    void release(int id);
    /// The fingers have been taken away from the map.
    void cancel();

    /// Each carries the finger's id. A finger that merely trembles has not moved.
    Signal<int, QPointF> pressed;
    Signal<int, QPointF> moved;
    Signal<int> released;

    /// The only finger that is down has moved by so much.
    Signal<QPointF> dragged;
    Signal<QPointF> doubleTapped;

private:
    struct Finger
    {
        QPointF position;
        bool moving = false;
    };
    struct Tap
    {
        QPointF position;
        Duration time;
    };

    QMap<int, Finger> m_fingers;
    /// The press under way, while it may still turn out to be a tap.
    std::optional<Tap> m_press;
    std::optional<Tap> m_lastTap;
};

} // namespace nexavo
