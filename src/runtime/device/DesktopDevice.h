#pragma once

#include "runtime/device/Device.h"

namespace nexavo {

class NetworkMonitor;

/// A Linux desktop in the role of the phone. Its services are looked for only when they are first needed, and
/// one that is absent or does not answer promptly counts as unsupported.
class DesktopDevice final : public Device
{
public:
    struct Position
    {
        enum class Source { System, Fixed, None };

        Source source = Source::System;
        /// Where a fixed sensor is.
        GeoPoint point;
    };

    DesktopDevice(const Facts& given, Position position);
    ~DesktopDevice() override;

    [[nodiscard]] Geolocation& geolocation() override { return *m_geolocation; }
    [[nodiscard]] NotificationManager* notifications() override;
    [[nodiscard]] bool supportsGestures() const override { return true; }
    [[nodiscard]] bool canVibrate() const override { return false; }
    void vibrate(Duration) override {}
    void openUrl(const QUrl& url) override;
    [[nodiscard]] QStringList activeNetworkInterfaces() override;
    void exit() override;

private:
    [[nodiscard]] bool canPlaceCalls() override;

    std::unique_ptr<Geolocation> m_geolocation;
    /// Empty until it has been looked for, and null if it was not found.
    std::optional<std::unique_ptr<NotificationManager>> m_notifications;
    std::unique_ptr<NetworkMonitor> m_network;
};

} // namespace nexavo
