/*
 * Converts between world coordinates from 0 to 1, pixels of the view, and the tiles of the whole
 * level nearest to the drawn zoom.
 */
#include "runtime/map/Viewport.h"

#include "runtime/map/TileSource.h"

namespace nexavo {

int Viewport::level() const
{
    return std::clamp(qRound(zoom), TileSource::MinZoom, TileSource::MaxZoom);
}

QPointF Viewport::corner() const
{
    // Whole pixels keep unscaled tiles sharp. toView() and toWorld() share this corner, so they
    // agree.
    return (centre * mercator::worldSize(zoom) - QPointF(size.width(), size.height()) / 2).toPoint();
}

QPointF Viewport::toView(QPointF world) const
{
    return world * mercator::worldSize(zoom) - corner();
}

QPointF Viewport::toWorld(QPointF view) const
{
    const QPointF world = (view + corner()) / mercator::worldSize(zoom);
    return {std::clamp(world.x(), 0.0, 1.0), std::clamp(world.y(), 0.0, 1.0)};
}

GeoBounds Viewport::bounds() const
{
    // World y grows downwards, so the lower left corner is the south-west one.
    return {mercator::unproject(toWorld({0, size.height()})),
            mercator::unproject(toWorld({size.width(), 0}))};
}

QRect Viewport::visibleTiles() const
{
    if (size.isEmpty())
        return {};
    const int side = 1 << level();
    const auto tileAt = [&](QPointF view) {
        const QPointF place = toWorld(view) * side;
        // The world's far edge belongs to the last tile: at level 2, 1.0 gives 4, which is cut to
        // 3.
        return QPoint(std::min(qFloor(place.x()), side - 1), std::min(qFloor(place.y()), side - 1));
    };
    return {tileAt({0, 0}), tileAt({size.width() - 1, size.height() - 1})};
}

QRect Viewport::placeOf(QPoint tile) const
{
    const double side = 1 << level();
    const QPoint next = tile + QPoint(1, 1);
    // Neighbours round the same shared edge, so no gap opens between them. QRect includes its last
    // pixel: edges at 10 and 266 give 10 to 265, a width of 256.
    return {toView(QPointF(tile) / side).toPoint(), toView(QPointF(next) / side).toPoint() - QPoint(1, 1)};
}

} // namespace nexavo
