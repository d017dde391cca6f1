/*
 * Lets a Linux desktop stand in for the phone. The sensor and the network monitor are made with
 * the device, the notification service on first request. Network changes reach listeners through
 * the base class's signal, while `dial` and `browse` of the base class end in `openUrl` here.
 */
#include "runtime/device/DesktopDevice.h"

#include "runtime/device/DesktopNotifications.h"
#include "runtime/device/NetworkMonitor.h"
#include "runtime/device/Sensors.h"
#include "runtime/storage/Files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QRegularExpression>
#include <QStandardPaths>

namespace nexavo {
namespace {

std::unique_ptr<Geolocation> sensorFor(DesktopDevice::Position position)
{
    using Source = DesktopDevice::Position::Source;
    if (position.source == Source::System)
        return std::make_unique<SystemSensor>();
    // `None` becomes a sensor without a point, which reports itself as unsupported.
    return std::make_unique<FixedSensor>(position.source == Source::Fixed ? std::optional(position.point)
                                                                          : std::nullopt);
}

} // namespace

DesktopDevice::DesktopDevice(const Facts& given, Position position)
    : Device(given), m_geolocation(sensorFor(position)),
      m_network(std::make_unique<NetworkMonitor>([this] { networkChanged.notify(); }))
{
}

// Defined here because destroying the `unique_ptr` needs `NetworkMonitor` to be a complete type.
DesktopDevice::~DesktopDevice() = default;

NotificationManager* DesktopDevice::notifications()
{
    // The outer optional records that a search was made, so a null result is kept too and the bus
    // is not asked again.
    if (!m_notifications)
        m_notifications = DesktopNotifications::find();
    return m_notifications->get();
}

void DesktopDevice::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

QStringList DesktopDevice::activeNetworkInterfaces()
{
    return NetworkMonitor::activeInterfaces();
}

void DesktopDevice::exit()
{
    // Queued, so that it also holds when it is asked for before the event loop runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

bool DesktopDevice::canPlaceCalls()
{
    // The lists that xdg-open consults. Asking xdg-mime instead would start a dozen processes.
    using Paths = QStandardPaths;
    const QStringList lists = Paths::locateAll(Paths::GenericConfigLocation, "mimeapps.list") +
                              Paths::locateAll(Paths::ApplicationsLocation, "mimeapps.list") +
                              Paths::locateAll(Paths::ApplicationsLocation, "mimeinfo.cache");
    static const QRegularExpression entry(QStringLiteral("(?m)^x-scheme-handler/tel *= *(.*)$"));
    for (const QString& list : lists) {
        const QString text = QString::fromUtf8(files::read(list).value_or(QByteArray()));
        // From `x-scheme-handler/tel=a.desktop;b.desktop;` this tries `a.desktop`, then
        // `b.desktop`; a list without the entry yields nothing to try.
        for (const QString& handler : entry.match(text).captured(1).split(u';', Qt::SkipEmptyParts)) {
            // An entry counts only if its desktop file exists, since a list may still name a
            // program that is gone.
            if (!Paths::locate(Paths::ApplicationsLocation, handler).isEmpty())
                return true;
        }
    }
    return false;
}

} // namespace nexavo
