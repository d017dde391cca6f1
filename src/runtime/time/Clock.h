#pragma once

#include "runtime/events/Watcher.h"

#include <QDateTime>

#include <chrono>

namespace nexavo {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// The one source of time. Every timer, delay, time-out, animation and "now" goes through the current clock.
class Clock
{
public:
    virtual ~Clock() = default;

    /// The system's clock, unless another has been installed.
    static Clock& current();
    /// Makes `clock` the current one for as long as the returned handle lives.
    static Watcher install(Clock& clock);

    /// The local date and time.
    [[nodiscard]] virtual QDateTime now() const = 0;
    /// Time that only moves forward, counted from an arbitrary start: for measuring intervals.
    [[nodiscard]] virtual Duration elapsed() const = 0;
    /// Calls `callback` once, from the event loop, unless the returned handle has died by then.
    virtual Watcher after(Duration delay, std::function<void()> callback) = 0;
};

} // namespace nexavo
