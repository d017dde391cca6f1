/*
 * Repeats a tick by asking the clock for one callback at a time. `m_nextTick` is also the running
 * flag, so dropping it both cancels the pending tick and marks the timer as stopped.
 */
#include "runtime/time/Timer.h"

namespace nexavo {

void Timer::start()
{
    if (!running())
        schedule();
}

void Timer::stop()
{
    m_nextTick.reset();
}

void Timer::reset()
{
    stop();
    m_currentCount = 0;
}

void Timer::restart()
{
    reset();
    start();
}

void Timer::setDelay(Duration delay)
{
    m_delay = delay;
    if (running())
        schedule();
}

void Timer::schedule()
{
    m_nextTick = Clock::current().after(m_delay, [this] { fire(); });
}

void Timer::fire()
{
    const std::weak_ptr alive = m_lifetime;
    ++m_currentCount;
    // Armed before the handlers run, so that a `stop` or `setDelay` in one of them has the last
    // word.
    schedule();
    tick.notify();
    // `alive` is tested first, because the members are gone if a handler destroyed the timer.
    if (alive.expired() || m_repeatCount == 0 || m_currentCount < m_repeatCount)
        return;
    stop();
    complete.notify();
}

} // namespace nexavo
