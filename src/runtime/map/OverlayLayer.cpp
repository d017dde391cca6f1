/*
 * Paints overlays into copies of map tiles, or onto one clear sheet. The setters flatten the
 * overlays into m_shapes, in world coordinates that suit any zoom, and decorate() and sheet()
 * scale them through the shared paint(). Since shapes are copies, an overlay changed in place
 * shows only after the next rebuild, which also empties the tile cache.
 */
#include "runtime/map/OverlayLayer.h"

#include "runtime/ui/Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace nexavo {
namespace {

QImage drawPin(const QString& label, QSize size)
{
    QImage image = Artwork::render(MapMarker::Pin, size);
    const QRect head(0, 0, size.width(), size.width());
    QFont font;
    font.setBold(true);
    // Long labels shrink to fit the head: at a width of 40, one character gives 18 pixels and
    // three give 15. The 0.1 keeps an empty label from dividing by zero.
    font.setPixelSize(qCeil(head.width() * std::min(0.45, 1.1 / (label.size() + 0.1))));

    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(head, Qt::AlignCenter, label);
    painter.end();
    return image;
}

QImage imageOf(const MapMarker& marker, QSize size)
{
    if (!marker.icon.isEmpty())
        return Artwork::render(marker.icon, size);
    // Each pin costs 1, so up to 512 are kept and the least recently used go first.
    static QCache<std::pair<QString, int>, QImage> pins(512);
    const std::pair key(marker.label, size.width());
    if (!pins.contains(key))
        pins.insert(key, new QImage(drawPin(marker.label, size)));
    return *pins.object(key);
}

/// Whether what reaches so far around the points within `bounds` can touch `area`.
bool touches(const QRectF& bounds, const QRectF& reach, const QRectF& area, double worldSize)
{
    return area.intersects({bounds.topLeft() * worldSize + reach.topLeft(),
                            bounds.bottomRight() * worldSize + reach.bottomRight()});
}

} // namespace

void OverlayLayer::setOverlays(const QList<Ref<MapOverlay>>& overlays)
{
    m_overlays = overlays;
    rebuild();
}

void OverlayLayer::setPixelRatio(double ratio)
{
    if (std::exchange(m_ratio, ratio) != ratio)
        rebuild();
}

void OverlayLayer::rebuild()
{
    m_shapes.clear();
    m_decorated.clear();
    for (const Ref<MapOverlay>& overlay : std::as_const(m_overlays))
        add(*overlay);
}

void OverlayLayer::add(const MapOverlay& overlay)
{
    Shape shape;
    // Members are added in place, so they keep their turn in the drawing order. The group's own
    // shape has no points and is dropped at the end.
    if (const auto* group = dynamic_cast<const DrawingGroup*>(&overlay)) {
        for (const Ref<MapOverlay>& member : group->overlays)
            add(*member);
    } else if (const auto* marker = dynamic_cast<const MapMarker*>(&overlay)) {
        const QSize size = marker->size();
        if (!marker->position.isValid() || size.isEmpty())
            return;
        shape.points.append(mercator::project(marker->position));
        // The middle of the bottom edge sits on the point, moved by the offset: a 20 by 30 marker
        // without one covers x from -10 to 10 and y from -30 to 0.
        shape.reach = {marker->offset - QPointF(size.width() / 2.0, size.height()), size};
        shape.image = imageOf(*marker, size * m_ratio);
    } else if (const auto* line = dynamic_cast<const MapLine*>(&overlay)) {
        // Invalid points are left out, so the line runs straight between their neighbours.
        for (const GeoPoint point : line->points) {
            if (point.isValid())
                shape.points.append(mercator::project(point));
        }
        QColor color = line->color;
        color.setAlphaF(static_cast<float>(line->opacity));
        shape.pen = QPen(color, line->width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        shape.reach = {-line->width, -line->width, 2 * line->width, 2 * line->width};
    }
    shape.bounds = shape.points.boundingRect();
    if (!shape.points.isEmpty())
        m_shapes.append(shape);
}

Sprite OverlayLayer::decorate(const Sprite& ground, QPoint tile, int level)
{
    const std::pair key(level, tile);
    const Decorated* known = m_decorated.object(key);
    QImage image;
    // A tile whose ground image has been replaced has another cache key and is painted again.
    if (known && known->groundKey == ground.image.cacheKey()) {
        image = known->image;
    } else {
        const QRect area(tile * mercator::TileSize, QSize(mercator::TileSize, mercator::TileSize));
        image = paint(area, mercator::worldSize(level), ground);
        // Null results are kept too, so bare tiles are not tested again. The least cost of 4096
        // bytes limits the cache to 4096 entries.
        m_decorated.insert(key, new Decorated{ground.image.cacheKey(), image},
                           std::max<qsizetype>(image.sizeInBytes(), 4096));
    }
    return image.isNull() ? ground : Sprite{image, image.rect(), ground.target};
}

Sprite OverlayLayer::sheet(const Viewport& viewport) const
{
    const QRectF target({}, viewport.size.toSize());
    // paint() wants world pixels: if the world's corner lies at (-500, -300) in the view, the area
    // starts at (500, 300).
    const QImage image =
        paint(target.translated(-viewport.toView({})), mercator::worldSize(viewport.zoom), {});
    return {image, image.rect(), target};
}

QImage OverlayLayer::paint(const QRectF& area, double worldSize, const Sprite& ground) const
{
    const auto isInArea = [&](const Shape& shape) {
        return touches(shape.bounds, shape.reach, area, worldSize);
    };
    if (area.isEmpty() || std::ranges::none_of(m_shapes, isInArea))
        return {};

    // An opaque ground covers every pixel, so its copy needs neither alpha nor clearing.
    const bool isOpaque = !ground.image.isNull() && !ground.image.hasAlphaChannel();
    QImage image((area.size() * m_ratio).toSize(),
                 isOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!isOpaque)
        image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(image.rect(), ground.image, ground.source);
    painter.setRenderHint(QPainter::Antialiasing);

    for (const Shape& shape : m_shapes) {
        if (!isInArea(shape))
            continue;
        // Lines are stroked in map pixels and need the painter scaled. Marker images were already
        // rendered at the pixel ratio, and scaling would enlarge them twice.
        if (shape.image.isNull()) {
            painter.scale(m_ratio, m_ratio);
            stroke(painter, shape, area, worldSize);
            painter.resetTransform();
        } else {
            // Rounded before it is moved into the area, so that the halves on two tiles meet.
            const QPointF corner = (shape.points.first() * worldSize + shape.reach.topLeft()).toPoint();
            painter.drawImage(((corner - area.topLeft()) * m_ratio).toPoint(), shape.image);
        }
    }
    painter.end();
    return image;
}

void OverlayLayer::stroke(QPainter& painter, const Shape& line, const QRectF& area, double worldSize)
{
    // One path for all the pieces in the area: where they cross, a translucent line must not darken.
    QPainterPath path;
    bool joined = false;
    for (qsizetype index = 1; index < line.points.size(); ++index) {
        const QPointF from = line.points[index - 1];
        const QPointF to = line.points[index];
        // Normalized, because a piece that runs left or up would otherwise have its corners
        // swapped and miss the area.
        const bool shown = touches(QRectF(from, to).normalized(), line.reach, area, worldSize);
        if (shown && !joined)
            path.moveTo(from * worldSize - area.topLeft());
        if (shown)
            path.lineTo(to * worldSize - area.topLeft());
        // A hidden piece breaks the path. If only the third of four pieces is hidden, the path
        // runs through points 0, 1 and 2, then starts again at 3 and goes to 4.
        joined = shown;
    }
    painter.strokePath(path, line.pen);
}

} // namespace nexavo
