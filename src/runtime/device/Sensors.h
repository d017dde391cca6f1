#pragma once

#include "runtime/device/Device.h"

#include <QObject>

#include <optional>

namespace nexavo {

/// Always at one point; without a point, no sensor at all.
class FixedSensor final : public Geolocation
{
public:
    explicit FixedSensor(std::optional<GeoPoint> point) : m_point(point) {}

    [[nodiscard]] bool isSupported() override { return m_point.has_value(); }
    [[nodiscard]] bool isMuted() override { return false; }
    Watcher firstFix(Duration interval, std::function<void(GeoPoint)> found) override;

private:
    std::optional<GeoPoint> m_point;
};

/// Qt Positioning's default source, which on a desktop is the GeoClue service.
class SystemSensor final : public Geolocation
{
public:
    [[nodiscard]] bool isSupported() override;
    /// A denial shows only once a fix has been asked for.
    [[nodiscard]] bool isMuted() override { return m_denied; }
    Watcher firstFix(Duration interval, std::function<void(GeoPoint)> found) override;

private:
    std::optional<bool> m_supported;
    bool m_denied = false;
    /// The parent of the sources that are waiting for a fix.
    QObject m_sources;
};

} // namespace nexavo
