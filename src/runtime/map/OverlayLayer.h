#pragma once

#include "runtime/map/Overlays.h"
#include "runtime/map/Sprites.h"
#include "runtime/map/Viewport.h"

#include <QCache>
#include <QPen>

class QPainter;

namespace nexavo {

/// Draws the overlays. They are painted into copies of the tiles, once, so a pan over hundreds of them moves
/// no more images than a pan over bare tiles.
class OverlayLayer
{
public:
    void setOverlays(const QList<Ref<MapOverlay>>& overlays);
    /// Pixels of the screen for each pixel of the map.
    void setPixelRatio(double ratio);

    /// The sprite of a tile with the overlays that touch it, for a viewport that is at a level.
    [[nodiscard]] Sprite decorate(const Sprite& ground, QPoint tile, int level);
    /// All overlays on one clear sheet, for a viewport between levels: markers and strokes keep their size.
    [[nodiscard]] Sprite sheet(const Viewport& viewport) const;

private:
    struct Shape
    {
        /// On the square world: a marker's point, or a line's points.
        QPolygonF points;
        QRectF bounds;
        /// The pixels that it covers around each point.
        QRectF reach;
        QImage image;
        QPen pen;
    };
    struct Decorated
    {
        qint64 groundKey = 0;
        QImage image;
    };

    void add(const MapOverlay& overlay);
    void rebuild();
    /// `area` is in pixels of a world whose side is `worldSize`. Null where no overlay touches it.
    [[nodiscard]] QImage paint(const QRectF& area, double worldSize, const Sprite& ground) const;
    static void stroke(QPainter& painter, const Shape& line, const QRectF& area, double worldSize);

    static constexpr qsizetype CacheBytes = 16 << 20;

    QList<Ref<MapOverlay>> m_overlays;
    double m_ratio = 1;
    QList<Shape> m_shapes;
    QCache<std::pair<int, QPoint>, Decorated> m_decorated{CacheBytes};
};

} // namespace nexavo
