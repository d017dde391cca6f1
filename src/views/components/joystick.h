#pragma once

#include "runtime/time/Timer.h"
#include "runtime/ui/Component.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// The stick that pans a map. While it is held it sends one `EMapControls` text for every frame.
class joystick : public nexavo::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Joystick)
    QML_UNCREATABLE("A map owns it")

public:
    /// How far out the knob goes, in pixels.
    static constexpr double Reach = 45;

    explicit joystick(QObject* owner = nullptr);

    /// The clip turns towards the pointer, clockwise from the right, and the knob slides along its axis.
    NX_FIELD(double, rotation, 0)
    NX_FIELD(double, knobX, 0)

    /// The pointer is counted from the middle of the stick.
    Q_INVOKABLE void press(QPointF pointer);
    Q_INVOKABLE void move(QPointF pointer) { m_pointer = pointer; }
    Q_INVOKABLE void release() { m_dragging = false; }

    Signal<> pressed;
    Signal<QLatin1StringView> steered;

private:
    void steer();
    void springBack();

    QPointF m_pointer;
    bool m_dragging = false;
    /// The knob has not left the middle in this drag.
    bool m_firstTime = true;
    double m_speed = 0;
    Timer m_frames;
    Watcher m_frame;
};

} // namespace nexavo
