#include "runtime/time/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace nexavo {
namespace {

class SystemClock final : public Clock
{
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }

    [[nodiscard]] Duration elapsed() const override
    {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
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
    return Watcher([previous = std::exchange(installed, &clock)] { installed = previous; });
}

} // namespace nexavo
