/*
 * Supplies the system's time and one-shot callbacks, and lets another clock stand in while a
 * handle lives. `current` looks at `installed` at each call, but a callback already requested
 * stays with the clock that took it. In `after`, the handle cancels a timer that is pending, and
 * finds a null pointer once a fired timer has been deleted.
 */
#include "runtime/time/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <ctime>

namespace nexavo {
namespace {

class SystemClock final : public Clock
{
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }

    [[nodiscard]] Duration elapsed() const override
    {
        // Not the steady clock, which stands still while the device sleeps: an old command would seem fresh.
        timespec time{};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec / 1'000'000);
    }

    Watcher after(Duration delay, std::function<void()> callback) override
    {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->callOnTimeout([timer, callback = std::move(callback)] {
            callback();
            timer->deleteLater();
        });
        timer->start(std::max(delay, 0ms));
        return Watcher([pending = QPointer(timer)] {
            if (!pending)
                return;
            pending->stop();
            // The handle may die inside the callback, while the timer is still emitting, so the
            // timer must not be deleted on the spot.
            pending->deleteLater();
        });
    }
};

Clock* installed = nullptr;

} // namespace

Clock& Clock::current()
{
    static SystemClock system;
    return installed ? *installed : system;
}

Watcher Clock::install(Clock& clock)
{
    // Each handle puts back the clock it displaced, so nested installations have to end in reverse
    // order.
    return Watcher([previous = std::exchange(installed, &clock)] { installed = previous; });
}

} // namespace nexavo
