#pragma once

#include "runtime/geo/GeoPoint.h"

#include <QByteArray>
#include <QPointF>

namespace nexavo::standin {

/// The made-up street plan: one slightly turned grid that covers all land. Tiles draw it, and vehicles and
/// traffic events keep to it. A place on it is measured in blocks.
class Streets
{
public:
    /// Every so many blocks, a street is an avenue.
    static constexpr int AvenueSpacing = 6;

    static QPointF blockAt(GeoPoint point);
    static GeoPoint pointAt(QPointF block);
    static QString addressAt(GeoPoint point);
    /// A number that depends on nothing but its arguments.
    static uint dice(int x, int y, int salt = 0);

    /// A tile as PNG.
    static QByteArray tile(int zoom, int column, int row);
};

} // namespace nexavo::standin
