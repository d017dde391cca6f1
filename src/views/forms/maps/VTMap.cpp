#include "views/forms/maps/VTMap.h"

#include "core/managers/VTResultActionsSingle.h"
#include "core/model/Model.h"

namespace nexavo {
namespace {

/// Until a screen has something to show: the three countries of the service.
constexpr GeoPoint HomeCentre{4, -72};
constexpr int HomeZoom = 4;

} // namespace

VTMap::VTMap(QObject* owner) : MapControlSource(owner)
{
    Model& model = Model::instance();
    mediator.setView(this);
    mapModel = model.mapModel;
    m_map->setParent(this);
    setOptions();
    holdPanel = new customMarker(*this);

    m_watchers += m_map->tiles().loadStarted.watch([this] {
        loaded = 0;
        loading = true;
    });
    m_watchers += m_map->tiles().loadProgress.watch(
        [this](int answered, int asked) { loaded = static_cast<double>(answered) / asked; });
    m_watchers += m_map->tiles().loadCompleted.watch([this] {
        loaded = 1;
        loading = false;
    });
    m_watchers += m_map->tiles().changed.watch([this] {
        needsAttribution = dynamic_cast<const StreetTileSource*>(m_map->tiles().source()) != nullptr;
    });

    m_watchers += m_map->pointers.pressed.watch([this] { Remove_mark(); });
    m_watchers += m_map->pointers.moved.watch([this] { Remove_mark(); });
    m_watchers += m_gestures.held.watch([this](GeoPoint point) { placeHoldMarker(point); });
    m_watchers += m_joystick->pressed.watch([this] { Remove_mark(); });
    m_watchers += m_joystick->steered.watch([this](QLatin1StringView control) { send(control); });

    // The engine disables the map when it gives an action up, and no position may ever follow.
    m_watchers += model.actionsResultsSingle.watch([this] {
        if (!VTResultActionsSingle::isBusy())
            enabled = true;
    });

    mediator.OnMapInit();
    s_instance = this;
}

void VTMap::setOptions()
{
    m_map->setObjectName("map");
    m_map->animatedPan = true;
    m_map->animatedZoom = true;
    m_map->panSpeed = TiledMapView::MaxSpeed;
    m_map->zoomSpeed = TiledMapView::MaxSpeed;
    m_map->doubleTapZooms = true;
    m_map->zoomsAtPointer = false;
    m_map->keyboardEnabled = false;
    m_map->backgroundColor = QColor(0xF2EFE9);
    m_map->tiles().language = "es";
    m_map->setCentre(HomeCentre, HomeZoom);
}

void VTMap::showIn(QQuickItem* mapContainer)
{
    const auto fill = [this, mapContainer] { m_map->setSize(mapContainer->size()); };
    m_map->setParentItem(mapContainer);
    connect(mapContainer, &QQuickItem::widthChanged, this, fill);
    connect(mapContainer, &QQuickItem::heightChanged, this, fill);
    fill();
}

bool VTMap::applyMovement(const QString& control)
{
    const double step = Model::instance()._panningDistanceMap;
    if (control == EMapControls::MAP_CONTROL_ZOOM_PLUS)
        m_map->zoomIn();
    else if (control == EMapControls::MAP_CONTROL_ZOOM_MINUS)
        m_map->zoomOut();
    else if (control == EMapControls::MAP_CONTROL_UP)
        m_map->panBy({0, -step});
    else if (control == EMapControls::MAP_CONTROL_DOWN)
        m_map->panBy({0, step});
    else if (control == EMapControls::MAP_CONTROL_LEFT)
        m_map->panBy({-step, 0});
    else if (control == EMapControls::MAP_CONTROL_RIGHT)
        m_map->panBy({step, 0});
    else
        return false;
    return true;
}

void VTMap::useZoomButton(const QString& control)
{
    Remove_mark();
    send(control);
}

void VTMap::Remove_mark()
{
    m_map->removeOverlay(holdMarker());
    holdMarker = nullptr;
}

void VTMap::placeHoldMarker(GeoPoint point)
{
    Remove_mark();
    holdMarker = std::make_shared<VTCustomMarker>(point);
    m_map->panTo(point);
    m_map->addOverlay(holdMarker());
}

} // namespace nexavo
