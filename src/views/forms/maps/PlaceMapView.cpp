#include "views/forms/maps/PlaceMapView.h"

#include "runtime/device/Device.h"
#include "views/components/ToastVM/Toast.h"

namespace nexavo {

PlaceMapView::PlaceMapView(ResultStrip* (*strip)(QObject* owner))
{
    headerResults = strip(this);
}

void PlaceMapView::initialize()
{
    SessionView::initialize();
    if (!Device::current().supportsGestures()) {
        Toast::notice("General.noSupportMultiTouch");
        _model.MultitouchSopported = false;
    }
    map = new VTMap(this);
    m_controls = map->watchControls([this](const QString& control) {
        if (control == EMapControls::MAP_CONTROL_CENTER ||
            control == EMapControls::MAP_CONTROL_CENTERWITHZOOM)
            centreOnPlace();
        else
            map->applyMovement(control);
    });
}

void PlaceMapView::deactivate()
{
    map->map()->dispose();
}

} // namespace nexavo
