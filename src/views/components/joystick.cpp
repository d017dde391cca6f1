/*
 * Turns a held pointer into a stream of pan directions and animates the knob home on release. One
 * frame timer drives both: while m_dragging is set a tick steers, afterwards it springs back until
 * the knob rests and the timer is reset. move() merely stores the pointer for the next tick.
 */
#include "views/components/joystick.h"

#include "core/enum/Kinds.h"
#include "runtime/time/Animation.h"

#include <QtMath>

namespace nexavo {
namespace {

constexpr double Middle = 8;
constexpr double Tension = 0.5;
constexpr double Decay = 0.5;

struct Sector
{
    double from;
    double to;
    QLatin1StringView control;
};

/// In degrees anticlockwise from the right. An angle on a boundary belongs to both neighbours.
constexpr Sector sectors[] = {
    {-45, 45, EMapControls::MAP_CONTROL_RIGHT},  {45, 125, EMapControls::MAP_CONTROL_UP},
    {125, 180, EMapControls::MAP_CONTROL_LEFT},  {-180, -140, EMapControls::MAP_CONTROL_LEFT},
    {-140, -45, EMapControls::MAP_CONTROL_DOWN},
};

} // namespace

joystick::joystick(QObject* owner) : m_frames(Animation::Frame)
{
    setParent(owner);
    m_frame = m_frames.tick.watch([this] { m_dragging ? steer() : springBack(); });
}

void joystick::press(QPointF pointer)
{
    m_pointer = pointer;
    m_dragging = true;
    m_firstTime = true;
    m_speed = 0;
    m_frames.restart();
    pressed.notify();
    steer();
}

void joystick::steer()
{
    // Screen y grows downwards, so a pointer at (0, -30) gives -90; negated below to 90, it falls
    // into the UP sector.
    rotation = qRadiansToDegrees(std::atan2(m_pointer.y(), m_pointer.x()));
    knobX = std::min(std::hypot(m_pointer.x(), m_pointer.y()), Reach);
    if (knobX < Middle && m_firstTime)
        return steered.notify(EMapControls::MAP_CONTROL_CENTER);

    // From here on, returning to the middle no longer sends CENTER in this drag but pans by angle.
    m_firstTime = false;
    for (const Sector& sector : sectors) {
        if (-rotation >= sector.from && -rotation <= sector.to)
            steered.notify(sector.control);
    }
}

void joystick::springBack()
{
    // Released at 45 with no speed, the knob goes to 22.5, 0, then -11.25: it overshoots before
    // settling.
    m_speed = -knobX * Tension + m_speed * Decay;
    knobX = knobX + m_speed;
    if (std::abs(knobX) + std::abs(m_speed) < 0.25) {
        knobX = 0;
        m_frames.reset();
    }
}

} // namespace nexavo
