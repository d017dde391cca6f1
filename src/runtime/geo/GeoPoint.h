#pragma once

#include <QString>

#include <cmath>

namespace nexavo {

struct GeoPoint
{
    double latitude = 0;
    double longitude = 0;

    /// False for a coordinate that is out of range or not a number.
    [[nodiscard]] bool isValid() const { return std::abs(latitude) <= 90 && std::abs(longitude) <= 180; }

    [[nodiscard]] QString toString() const
    {
        return QStringLiteral("(lat=%1, lng=%2)").arg(latitude, 0, 'f', 6).arg(longitude, 0, 'f', 6);
    }

    bool operator==(const GeoPoint&) const = default;
};

} // namespace nexavo
