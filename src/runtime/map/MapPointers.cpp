/*
 * Turns raw presses, moves and releases into drags and double taps. A press stays a possible tap
 * in m_press until a finger really moves or a second one lands, and a completed tap waits in
 * m_lastTap for its partner.
 */
#include "runtime/map/MapPointers.h"

#include "runtime/ui/Density.h"

#include <QLineF>

namespace nexavo {
namespace {

constexpr Duration TapTime = 350ms;
constexpr double Tremble = 4;
constexpr double DoubleTapReach = 24;

bool isWithin(double reach, QPointF a, QPointF b)
{
    return QLineF(a, b).length() <= Density::scaled(reach);
}

} // namespace

void MapPointers::press(int id, QPointF position)
{
    m_press = m_fingers.isEmpty() ? std::optional(Tap{position, Clock::current().elapsed()}) : std::nullopt;
    m_fingers.insert(id, {position});
    pressed.notify(id, position);
}

void MapPointers::move(int id, QPointF position)
{
    const auto finger = m_fingers.find(id);
    // The stored position stays put during a tremble, so the first step covers the whole way from
    // the press: at scale 1, moves to 3 and then 5 drag by 5.
    if (finger == m_fingers.end() || (!finger->moving && isWithin(Tremble, finger->position, position)))
        return;
    finger->moving = true;
    m_press.reset();
    const QPointF step = position - std::exchange(finger->position, position);
    moved.notify(id, position);
    if (m_fingers.size() == 1)
        dragged.notify(step);
}

void MapPointers::release(int id)
{
    if (m_fingers.remove(id) == 0)
        return;
    const std::optional<Tap> tap = std::exchange(m_press, {});
    // Any release uses up the earlier tap, so a drag in between breaks the pair and a third tap
    // starts afresh.
    const std::optional<Tap> earlier = std::exchange(m_lastTap, {});
    released.notify(id);

    const Duration now = Clock::current().elapsed();
    if (!tap || now - tap->time > TapTime)
        return;
    // The gap runs from the first release to the second press.
    if (earlier && tap->time - earlier->time <= TapTime &&
        isWithin(DoubleTapReach, earlier->position, tap->position))
        doubleTapped.notify(tap->position);
    else
        m_lastTap = {tap->position, now};
}

void MapPointers::cancel()
{
    // Without this, lifting the last finger could count as a tap.
    m_press.reset();
    while (!m_fingers.isEmpty())
        release(m_fingers.firstKey());
}

} // namespace nexavo
