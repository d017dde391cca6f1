#pragma once

#include "runtime/events/Field.h"
#include "runtime/geo/GeoPoint.h"

#include <QColor>
#include <QList>
#include <QPointF>

namespace nexavo {

/// Something drawn on a map. It is filled in first and added afterwards: the map does not watch it.
class MapOverlay
{
public:
    virtual ~MapOverlay() = default;

    /// The map has let go of it.
    virtual void removed() {}
};

/// An icon, or a pin with a label, that stands on a point with the middle of its lower edge.
class MapMarker : public MapOverlay
{
public:
    static constexpr QLatin1StringView Pin{"map/pin"};

    explicit MapMarker(GeoPoint point = {}) : position(point) {}

    GeoPoint position;
    /// What its info window says.
    QString name;
    /// The name of an artwork; without one the marker is a pin.
    QString icon;
    /// Written on the pin.
    QString label;
    /// At 0 nothing is drawn.
    double iconScale = 1;
    QPointF offset;

    /// How large it is drawn.
    [[nodiscard]] QSize size() const;
};

class MapLine : public MapOverlay
{
public:
    MapLine(QList<GeoPoint> through, double strokeWidth, QColor strokeColor, double strokeOpacity = 1)
        : points(std::move(through)), width(strokeWidth), color(strokeColor), opacity(strokeOpacity)
    {
    }

    QList<GeoPoint> points;
    double width;
    QColor color;
    double opacity;
};

/// Overlays that come and go together; the later ones lie on top.
class DrawingGroup : public MapOverlay
{
public:
    QList<Ref<MapOverlay>> overlays;
};

} // namespace nexavo
