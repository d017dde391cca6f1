#pragma once

#include "runtime/map/MapCallout.h"
#include "runtime/map/MapPointers.h"
#include "runtime/map/OverlayLayer.h"
#include "runtime/map/TileLayer.h"
#include "runtime/time/Animation.h"

#include <QQuickItem>

namespace nexavo {

/// An interactive map of tiles in the spherical Mercator projection, with overlays and one info window. A
/// position that is not valid is not drawn and does not move it.
class TiledMapView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nexavo::MapCallout* callout READ callout CONSTANT)

public:
    static constexpr int MaxSpeed = 9;

    explicit TiledMapView(QQuickItem* parent = nullptr);

    /// Stops whatever is under way and shows nothing from then on.
    void dispose();

    // Options

    NX_FIELD(bool, animatedPan)
    /// Switching it off completes a running zoom at once.
    NX_FIELD(bool, animatedZoom)
    /// The length of an animation in tenths of a second, up to `MaxSpeed`.
    int panSpeed = 3;
    int zoomSpeed = 3;
    bool doubleTapZooms = false;
    /// The wheel keeps the place under the pointer still, and not the centre.
    bool zoomsAtPointer = true;
    bool keyboardEnabled = true;
    NX_FIELD(QColor, backgroundColor, Qt::white)

    // Tiles

    /// Shows the provider's street map, unless it is the one installed already.
    void setProvider(const Ref<const TileProvider>& provider);
    void selectTileSet(const QString& name);
    /// The name last selected.
    [[nodiscard]] QString tileSetName() const { return m_tileSetName; }
    [[nodiscard]] TileLayer& tiles() { return m_tiles; }

    // Position

    [[nodiscard]] GeoPoint centre() const { return mercator::unproject(m_viewport.centre); }
    /// During an animation, the level at which it will end.
    [[nodiscard]] int zoom() const { return m_zoom; }
    [[nodiscard]] GeoBounds bounds() const { return m_viewport.bounds(); }
    [[nodiscard]] QPointF toView(GeoPoint point) const { return m_viewport.toView(mercator::project(point)); }
    [[nodiscard]] GeoPoint toGeo(QPointF view) const { return mercator::unproject(m_viewport.toWorld(view)); }

    /// These three act at once.
    void setCentre(GeoPoint point);
    void setCentre(GeoPoint point, int zoom);
    void panBy(QPointF pixels);
    /// These are animated where the options say so.
    void panTo(GeoPoint point);
    void setZoom(int zoom);
    void zoomIn() { setZoom(m_zoom + 1); }
    void zoomOut() { setZoom(m_zoom - 1); }

    /// Draws the map enlarged about its centre, without changing its zoom. A zoom starts from what is drawn.
    void setDisplayScale(double scale);
    [[nodiscard]] double displayScale() const { return m_displayScale; }

    // Overlays

    enum class Stacking { OnTop, Beneath };
    void addOverlay(const Ref<MapOverlay>& overlay, Stacking stacking = Stacking::OnTop);
    /// Ignores null, and an overlay that is not on the map.
    void removeOverlay(Ref<MapOverlay> overlay);
    void clearOverlays();
    [[nodiscard]] QList<Ref<MapOverlay>> overlays() const { return m_overlays; }

    void openInfoWindow(const MapCallout::Options& options);
    [[nodiscard]] MapCallout* callout() const { return m_callout; }

    // Events

    MapPointers pointers;
    /// Sent once, after the code that made the map has returned.
    Signal<> ready;
    /// Sent for every frame of an animated pan, too.
    Signal<GeoPoint> centreChanged;
    Signal<> zoomEnded;
    /// Sent before the map zooms by itself.
    Signal<GeoPoint> doubleTapped;
    /// `toView` gives other answers now.
    Signal<> viewChanged;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { pointers.cancel(); }
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override { pointers.cancel(); }
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Zooms so that the place at `pivot`, counted from the middle of the item, stays where it is.
    void zoomAbout(int zoom, QPointF pivot);
    void endZoom();
    void moveCentre(QPointF world);
    void viewportChanged();
    void overlaysChanged();
    [[nodiscard]] QPointF middle() const { return {width() / 2, height() / 2}; }

    Viewport m_viewport;
    int m_zoom = 0;
    double m_displayScale = 1;
    int m_wheelAngle = 0;
    Animation m_panning;
    Animation m_zooming;

    Ref<const TileProvider> m_provider;
    QString m_tileSetName;
    TileLayer m_tiles;
    QList<Ref<MapOverlay>> m_overlays;
    OverlayLayer m_overlayLayer;
    QList<Sprite> m_sprites;

    MapCallout* m_callout = new MapCallout(this);
    MapCallout::Options m_calloutOptions;
    bool m_disposed = false;
    Watchers m_watchers;
};

} // namespace nexavo
