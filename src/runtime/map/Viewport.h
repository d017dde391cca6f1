#pragma once

#include "runtime/geo/Mercator.h"

#include <QRect>

namespace nexavo {

struct GeoBounds
{
    GeoPoint southWest;
    GeoPoint northEast;
};

/// The piece of the world that a map shows.
struct Viewport
{
    /// On the square world of `mercator::project`.
    QPointF centre{0.5, 0.5};
    /// Between two levels while the map zooms.
    double zoom = 0;
    QSizeF size{0, 0};

    /// The level whose tiles fit best.
    [[nodiscard]] int level() const;
    /// Whether a pixel of a tile is a pixel of the map.
    [[nodiscard]] bool isAtLevel() const { return zoom == level(); }

    [[nodiscard]] QPointF toView(QPointF world) const;
    [[nodiscard]] QPointF toWorld(QPointF view) const;
    [[nodiscard]] GeoBounds bounds() const;

    /// The columns and rows of `level` that can be seen.
    [[nodiscard]] QRect visibleTiles() const;
    /// In whole pixels, so that no seam shows between neighbours.
    [[nodiscard]] QRect placeOf(QPoint tile) const;

private:
    [[nodiscard]] QPointF corner() const;
};

} // namespace nexavo
