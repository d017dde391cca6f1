#pragma once

#include "core/model/MapModel.h"
#include "runtime/map/TiledMapView.h"
#include "views/components/joystick.h"
#include "views/forms/maps/MapControlSource.h"
#include "views/forms/maps/MapGestures.h"
#include "views/forms/maps/VTCustomMarker.h"
#include "views/forms/maps/customMarker.h"
#include "views/mediator/MapMediator.h"

namespace nexavo {

/// The map of every map screen, with its zoom buttons, joystick, traffic toggle and loading bar. A screen
/// makes it in `initialize`, when the mediator can tell which screen is the active one.
class VTMap : public nexavo::MapControlSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A map screen owns it")
    Q_PROPERTY(nexavo::TiledMapView* map READ map CONSTANT)
    Q_PROPERTY(nexavo::joystick* joyComponentMap MEMBER m_joystick CONSTANT)

public:
    explicit VTMap(QObject* owner);

    /// The map on show, or null.
    static VTMap* GetInstance() { return s_instance; }

    [[nodiscard]] TiledMapView* map() const { return m_map; }

    /// The layout's container for the map view, which then fills it.
    Q_INVOKABLE void showIn(QQuickItem* mapContainer);

    /// Does what a zoom or pan control asks for, as every map screen does; false for any other control.
    bool applyMovement(const QString& control);

    Q_INVOKABLE void zoomIn() { useZoomButton(EMapControls::MAP_CONTROL_ZOOM_PLUS); }
    Q_INVOKABLE void zoomOut() { useZoomButton(EMapControls::MAP_CONTROL_ZOOM_MINUS); }
    /// Both take the hold marker off the map, if there is one.
    Q_INVOKABLE void Remove_mark();
    void removeCustomMarker() { Remove_mark(); }

    NX_FIELD(Ref<MapModel>, mapModel)
    /// False makes the map and its controls ignore all input.
    NX_FIELD(bool, enabled, true)
    /// Traffic is switched on at a zoom at which it can be shown.
    NX_FIELD(bool, IsMaponTraffic)
    /// Tiles are on their way.
    NX_FIELD(bool, loading)
    /// How much of the tiles asked for since the load started has arrived, from 0 to 1.
    NX_FIELD(double, loaded, 0)
    /// The tiles are OpenStreetMap's, whose licence asks for a credit.
    NX_FIELD(bool, needsAttribution, true)
    NX_FIELD(Ref<VTCustomMarker>, holdMarker)
    NX_FIELD(nexavo::customMarker*, holdPanel)

    MapMediator mediator;

private:
    void setOptions();
    void useZoomButton(const QString& control);
    void placeHoldMarker(GeoPoint point);

    static inline QPointer<VTMap> s_instance;

    TiledMapView* m_map = new TiledMapView;
    joystick* m_joystick = new joystick(this);
    MapGestures m_gestures{*m_map};
    Watchers m_watchers;
};

} // namespace nexavo
