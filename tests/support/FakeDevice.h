#pragma once

#include "runtime/device/Device.h"

namespace nexavo {

/// A phone whose sensors the test sets, and which records what it is asked to do.
class FakeDevice final : public Device, public Geolocation, public NotificationManager
{
public:
    using Device::Device;

    /// Where the phone is. With a sensor but no position, no fix ever comes.
    std::optional<GeoPoint> position;
    bool hasSensor = false;
    /// The sensor is there but cannot be set up.
    bool sensorFails = false;
    bool hasNotifications = true;
    bool hasTelephony = true;

    QStringList openedUrls;
    QList<Duration> vibrations;
    QList<Notification> posted;
    int cancellations = 0;
    bool exited = false;

    void placeAt(GeoPoint point)
    {
        hasSensor = true;
        position = point;
    }

    Geolocation& geolocation() override { return *this; }
    NotificationManager* notifications() override { return hasNotifications ? this : nullptr; }
    [[nodiscard]] bool supportsGestures() const override { return true; }
    [[nodiscard]] bool canVibrate() const override { return true; }
    void vibrate(Duration duration) override { vibrations.append(duration); }
    void openUrl(const QUrl& url) override { openedUrls.append(url.toEncoded()); }
    QStringList activeNetworkInterfaces() override { return {"wlan0"}; }
    void exit() override { exited = true; }
    bool canPlaceCalls() override { return hasTelephony; }

    bool isSupported() override { return hasSensor; }
    bool isMuted() override { return false; }
    Watcher firstFix(Duration, std::function<void(GeoPoint)> found) override
    {
        if (sensorFails)
            return {};
        return position ? Clock::current().after(0ms, [found, at = *position] { found(at); })
                        : Watcher([] {});
    }

    void notifyUser(const QString&, const Notification& notification) override
    {
        posted.append(notification);
    }
    void cancel(const QString&) override { ++cancellations; }
};

} // namespace nexavo
