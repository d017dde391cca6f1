#include "runtime/device/Sensors.h"

#include "runtime/device/Bus.h"

#include <QDBusVariant>
#include <QGeoPositionInfoSource>
#include <QPointer>

namespace nexavo {
namespace {

/// Qt makes a source whether or not the service exists or is switched on, so the service itself is asked.
bool systemCanLocate()
{
    const BusObject manager{QDBusConnection::systemBus(), "org.freedesktop.GeoClue2",
                            "/org/freedesktop/GeoClue2/Manager", "org.freedesktop.DBus.Properties"};
    if (!manager.isAvailable())
        return false;
    const QVariant accuracy =
        manager.ask("Get", {"org.freedesktop.GeoClue2.Manager", "AvailableAccuracyLevel"});
    return accuracy.value<QDBusVariant>().variant().toUInt() > 0;
}

} // namespace

Watcher FixedSensor::firstFix(Duration, std::function<void(GeoPoint)> found)
{
    return m_point ? Clock::current().after(0ms, std::bind_front(std::move(found), *m_point)) : Watcher();
}

bool SystemSensor::isSupported()
{
    if (!m_supported)
        m_supported = systemCanLocate() && !QGeoPositionInfoSource::availableSources().isEmpty();
    return *m_supported;
}

Watcher SystemSensor::firstFix(Duration interval, std::function<void(GeoPoint)> found)
{
    using Source = QGeoPositionInfoSource;
    const QPointer source =
        isSupported() ? Source::createDefaultSource({{"desktopId", "nexavo"}}, &m_sources) : nullptr;
    if (!source)
        return {};

    const auto end = [source] {
        if (source) {
            source->disconnect();
            source->stopUpdates();
            source->deleteLater();
        }
    };
    // A source begins by repeating the position that it saved last time, which may be days old: help must
    // not be sent there.
    const auto updated = [end, found,
                          saved = source->lastKnownPosition()](const QGeoPositionInfo& fix) mutable {
        if (!fix.isValid() || fix == std::exchange(saved, {}))
            return;
        end();
        found({fix.coordinate().latitude(), fix.coordinate().longitude()});
    };
    QObject::connect(source, &Source::positionUpdated, &m_sources, updated);
    QObject::connect(source, &Source::errorOccurred, &m_sources,
                     [this](Source::Error error) { m_denied = m_denied || error == Source::AccessError; });
    source->setUpdateInterval(static_cast<int>(interval.count()));
    source->startUpdates();
    if (source->error() != Source::NoError) {
        end();
        return {};
    }
    return Watcher(end);
}

} // namespace nexavo
