#pragma once

#include "runtime/geo/GeoPoint.h"

#include <QPointF>
#include <QtMath>

#include <algorithm>

namespace nexavo::mercator {

inline constexpr int TileSize = 256;
inline constexpr double MaxLatitude = 85.0511287798;

/// The place of a point on the square world: x from 0 in the west to 1 in the east, y from 0 in the north
/// to 1.
inline QPointF project(GeoPoint point)
{
    const double latitude = qDegreesToRadians(std::clamp(point.latitude, -MaxLatitude, MaxLatitude));
    return {(point.longitude + 180) / 360, (1 - std::asinh(std::tan(latitude)) / M_PI) / 2};
}

inline GeoPoint unproject(QPointF world)
{
    return {qRadiansToDegrees(std::atan(std::sinh(M_PI * (1 - 2 * world.y())))), world.x() * 360 - 180};
}

/// The side of the world in pixels.
inline double worldSize(double zoom)
{
    return TileSize * std::exp2(zoom);
}

} // namespace nexavo::mercator
