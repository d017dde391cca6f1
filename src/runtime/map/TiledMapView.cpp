/*
 * Joins the viewport, tiles, overlays, callout and input in one Qt Quick item. Input and setters
 * change m_viewport, and viewportChanged() then moves the callout and asks for a polish.
 * updatePolish() covers the view with tiles and builds the sprite list, which updatePaintNode()
 * turns into nodes. m_zoom is the whole level that the map is at or heading for, while
 * m_viewport.zoom is the one drawn; they differ during an animated zoom and under a display scale.
 */
#include "runtime/map/TiledMapView.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace nexavo {
namespace {

/// No finger has this id.
constexpr int Mouse = -1;
constexpr int KeyStep = 50;

Duration durationAt(int speed)
{
    // A speed of 3 gives 300 ms, and 20 is cut to 9, which gives 900 ms.
    return std::min(speed, TiledMapView::MaxSpeed) * 100ms;
}

int allowedZoom(int zoom)
{
    return std::clamp(zoom, TileSource::MinZoom, TileSource::MaxZoom);
}

} // namespace

TiledMapView::TiledMapView(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt does not call updatePaintNode().
    setFlag(ItemHasContents);
    // The tiles at the edges reach beyond the item.
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    connect(this, &TiledMapView::backgroundColorChanged, this, &TiledMapView::update);

    m_watchers += Clock::current().after(0ms, [this] { ready.notify(); });
    // A new tile image leaves the viewport as it was, so only the sprites are built again.
    m_watchers += m_tiles.changed.watch([this] { polish(); });
    m_watchers += animatedZoom.watch([this](bool animated) {
        if (!animated && m_zooming.isPlaying())
            endZoom();
    });
    m_watchers += pointers.pressed.watch([this] {
        if (m_calloutOptions.autoClose)
            m_callout->isOpen = false;
    });
    // Dragging to the right brings the west into view, so the centre moves against the finger.
    m_watchers += pointers.dragged.watch([this](QPointF step) { panBy(-step); });
    m_watchers += pointers.doubleTapped.watch([this](QPointF position) {
        // Read before the signal goes out: if a listener zooms in by itself, the map still ends
        // one level closer and not two.
        const int closer = m_zoom + 1;
        doubleTapped.notify(toGeo(position));
        if (doubleTapZooms)
            zoomAbout(closer, position - middle());
    });
}

void TiledMapView::dispose()
{
    // The flag goes up first, so that an overlay told of its removal below cannot add another one
    // and keep clearOverlays() busy.
    m_disposed = true;
    m_watchers.clear();
    m_panning.stop();
    m_zooming.stop();
    m_tiles.setSource(nullptr);
    m_callout->isOpen = false;
    clearOverlays();
}

void TiledMapView::setProvider(const Ref<const TileProvider>& provider)
{
    if (std::exchange(m_provider, provider) != provider)
        selectTileSet(TileProvider::Road);
}

void TiledMapView::selectTileSet(const QString& name)
{
    m_tileSetName = name;
    // With no provider, or after dispose(), the source is null and the tile layer lets its tiles
    // go.
    m_tiles.setSource(m_provider && !m_disposed ? m_provider->tileSet(name).source : nullptr);
}

void TiledMapView::setCentre(GeoPoint point)
{
    if (!point.isValid())
        return;
    // The next frame of a running pan would overwrite the new centre.
    m_panning.stop();
    moveCentre(mercator::project(point));
}

void TiledMapView::setCentre(GeoPoint point, int zoom)
{
    if (!point.isValid())
        return;
    // Compared before m_zoom changes. A running zoom counts even if it heads for the same level,
    // because endZoom() has to cut it short.
    const bool zooms = m_zoom != allowedZoom(zoom) || m_zooming.isPlaying();
    m_zoom = allowedZoom(zoom);
    setCentre(point);
    if (zooms)
        endZoom();
}

void TiledMapView::panBy(QPointF pixels)
{
    m_panning.stop();
    // The world is 1 wide, so pixels are divided by its size at the drawn zoom. If it is 1000
    // pixels wide, a step of 100 moves the centre by 0.1.
    moveCentre(m_viewport.centre + pixels / mercator::worldSize(m_viewport.zoom));
}

void TiledMapView::panTo(GeoPoint point)
{
    // setCentre() ignores an invalid point, so that case can go there too.
    if (!animatedPan || !point.isValid() || m_disposed)
        return setCentre(point);
    m_panning.play({.duration = durationAt(panSpeed)},
                   [this, from = m_viewport.centre, to = mercator::project(point)](double progress) {
                       // Each frame is worked out from the start and not from the frame before, so
                       // rounding errors do not add up.
                       moveCentre(from + (to - from) * progress);
                   });
}

void TiledMapView::setZoom(int zoom)
{
    zoomAbout(zoom, {});
}

void TiledMapView::zoomAbout(int zoom, QPointF pivot)
{
    m_zoom = allowedZoom(zoom);
    // Zooming in at the highest level ends here. Under a display scale the drawn zoom differs from
    // m_zoom, so the call goes on and takes the scale away.
    if (m_viewport.zoom == m_zoom && !m_zooming.isPlaying())
        return;
    // The scale is still contained in m_viewport.zoom, where the animation starts, so the picture
    // does not jump.
    m_displayScale = 1;
    const auto show = [this, pivot](double drawn) {
        const double before = std::exchange(m_viewport.zoom, drawn);
        // The centre moves by the change in the pivot's distance from it. For a pivot 100 pixels
        // to the right, while the world grows from 1000 to 2000 pixels, that distance falls from
        // 0.1 to 0.05, so the centre moves right by 0.05.
        moveCentre(m_viewport.centre + pivot / mercator::worldSize(before) -
                   pivot / mercator::worldSize(drawn));
        // moveCentre() reports nothing if the centre stays, as it does with a zero pivot, but the
        // zoom has changed all the same.
        viewportChanged();
    };
    if (animatedZoom && !m_disposed) {
        m_zooming.play({m_viewport.zoom, static_cast<double>(m_zoom), durationAt(zoomSpeed)}, show,
                       [this] { endZoom(); });
    } else {
        show(m_zoom);
        endZoom();
    }
}

void TiledMapView::endZoom()
{
    // This has to come first, since setDisplayScale() does nothing during a zoom. A scale of 1
    // then puts the drawn zoom exactly on m_zoom, wherever the animation was.
    m_zooming.stop();
    setDisplayScale(1);
    zoomEnded.notify();
}

void TiledMapView::setDisplayScale(double scale)
{
    if (m_zooming.isPlaying())
        return;
    m_displayScale = scale;
    // Each level doubles the map, so a scale of 2 adds one level and 0.5 takes one off.
    m_viewport.zoom = m_zoom + std::log2(scale);
    viewportChanged();
}

void TiledMapView::moveCentre(QPointF world)
{
    const QPointF next(std::clamp(world.x(), 0.0, 1.0), std::clamp(world.y(), 0.0, 1.0));
    // std::clamp lets NaN through, and the sum is NaN if either coordinate is. An unchanged centre
    // sends no signals.
    if (std::isnan(next.x() + next.y()) || next == m_viewport.centre)
        return;
    m_viewport.centre = next;
    viewportChanged();
    centreChanged.notify(centre());
}

void TiledMapView::viewportChanged()
{
    m_callout->tip = toView(m_calloutOptions.position);
    polish();
    viewChanged.notify();
}

void TiledMapView::addOverlay(const Ref<MapOverlay>& overlay, Stacking stacking)
{
    // An overlay that is already on the map keeps its place in the stack.
    if (m_disposed || m_overlays.contains(overlay))
        return;
    m_overlays.insert(stacking == Stacking::OnTop ? m_overlays.size() : 0, overlay);
    overlaysChanged();
}

// Taken by value, because clearOverlays() passes an element of the very list it is removed from,
// and it is still needed afterwards.
void TiledMapView::removeOverlay(Ref<MapOverlay> overlay)
{
    if (!m_overlays.removeOne(overlay))
        return;
    overlaysChanged();
    // Told last, so the overlay finds itself already off the map.
    overlay->removed();
}

void TiledMapView::clearOverlays()
{
    // The list is read afresh in each round, since removed() may change it.
    while (!m_overlays.isEmpty())
        removeOverlay(m_overlays.last());
}

void TiledMapView::overlaysChanged()
{
    m_overlayLayer.setOverlays(m_overlays);
    polish();
}

void TiledMapView::openInfoWindow(const MapCallout::Options& options)
{
    if (m_disposed || !options.position.isValid())
        return;
    m_calloutOptions = options;
    m_callout->title = options.title;
    m_callout->content = options.content;
    m_callout->lift = options.lift;
    m_callout->style = options.style;
    // Places the tip from the new options before the window opens.
    viewportChanged();
    m_callout->isOpen = true;
}

void TiledMapView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_viewport.size = newGeometry.size();
    viewportChanged();
}

void TiledMapView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // updatePolish() depends on both the visibility and the pixel ratio.
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged)
        polish();
}

void TiledMapView::updatePolish()
{
    // A hidden map gets an empty viewport, so cover() drops its tiles and their requests.
    const Viewport shown = isVisible() ? m_viewport : Viewport();
    m_tiles.cover(shown);
    m_overlayLayer.setPixelRatio(window()->effectiveDevicePixelRatio());

    m_sprites.clear();
    const QRect visible = shown.visibleTiles();
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        for (int column = visible.left(); column <= visible.right(); ++column) {
            // Overlays come either through decorate(), tile by tile, or as one sheet, which is
            // added last and so lies on top.
            const Sprite ground = m_tiles.spriteOf({column, row}, shown);
            m_sprites.append(shown.isAtLevel() ? m_overlayLayer.decorate(ground, {column, row}, shown.level())
                                               : ground);
        }
    }
    if (!shown.isAtLevel())
        m_sprites.append(m_overlayLayer.sheet(shown));
    // Only now, because decorate() is also given the tiles that have no image yet.
    m_sprites.removeIf([](const Sprite& sprite) { return sprite.image.isNull(); });
    update();
}

// Qt calls this while the GUI thread is blocked, so m_sprites can be read without a lock.
QSGNode* TiledMapView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* background = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
    background->setRect(boundingRect());
    background->setColor(backgroundColor);
    // The background has one child, the sprite root. The first call passes null and gets a new
    // root, which has no parent yet.
    QSGNode* sprites = showSprites(background->firstChild(), *window(), m_sprites);
    if (!sprites->parent())
        background->appendChildNode(sprites);
    return background;
}

void TiledMapView::mousePressEvent(QMouseEvent* event)
{
    pointers.press(Mouse, event->position());
}

void TiledMapView::mouseMoveEvent(QMouseEvent* event)
{
    pointers.move(Mouse, event->position());
}

void TiledMapView::mouseReleaseEvent(QMouseEvent*)
{
    pointers.release(Mouse);
}

void TiledMapView::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return pointers.cancel();
    // A finger that has not moved matches none of the branches.
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed)
            pointers.press(point.id(), point.position());
        else if (point.state() == QEventPoint::Updated)
            pointers.move(point.id(), point.position());
        else if (point.state() == QEventPoint::Released)
            pointers.release(point.id());
    }
}

void TiledMapView::wheelEvent(QWheelEvent* event)
{
    // A touch pad sends a notch in many small pieces.
    const auto [notches, rest] =
        std::div(m_wheelAngle + event->angleDelta().y(), QWheelEvent::DefaultDeltasPerStep);
    // Division cuts towards zero and the rest is carried over. With 120 to a notch, three pieces
    // of 50 give one notch and leave 30.
    m_wheelAngle = rest;
    // Counts from the target level, so quick notches add up during an animation.
    if (notches != 0)
        zoomAbout(m_zoom + notches, zoomsAtPointer ? event->position() - middle() : QPointF());
}

void TiledMapView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const QPoint direction((key == Qt::Key_Right) - (key == Qt::Key_Left),
                           (key == Qt::Key_Down) - (key == Qt::Key_Up));
    // Other keys are left unaccepted, so that they go on to the parent item.
    event->setAccepted(keyboardEnabled && !direction.isNull());
    if (event->isAccepted())
        panBy(direction * KeyStep);
}

} // namespace nexavo
