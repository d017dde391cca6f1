#pragma once

#include "runtime/events/Signal.h"
#include "runtime/time/Clock.h"

namespace nexavo {

/// Ticks every `delay`, `repeatCount` times or, with a count of 0, without end. A handler may stop, reset,
/// restart or destroy the timer.
class Timer
{
public:
    explicit Timer(Duration delay, int repeatCount = 0) : m_delay(delay), m_repeatCount(repeatCount) {}

    /// Goes on from the current count. A running timer keeps its first start.
    void start();
    /// Keeps the count.
    void stop();
    /// Stops and sets the count back to 0.
    void reset();
    void restart();

    [[nodiscard]] bool running() const { return static_cast<bool>(m_nextTick); }
    [[nodiscard]] int currentCount() const { return m_currentCount; }
    [[nodiscard]] int repeatCount() const { return m_repeatCount; }
    [[nodiscard]] Duration delay() const { return m_delay; }
    /// A running timer starts its period again.
    void setDelay(Duration delay);

    Signal<> tick;
    /// Follows the last tick, unless one of its handlers has set the count back. The timer has stopped.
    Signal<> complete;

private:
    void schedule();
    void fire();

    Duration m_delay;
    int m_repeatCount;
    int m_currentCount = 0;
    Watcher m_nextTick;
    std::shared_ptr<void> m_lifetime = std::make_shared<bool>();
};

} // namespace nexavo
