#include "views/forms/maps/customMarker.h"

#include "core/control/RequestEvents.h"
#include "core/model/Model.h"
#include "runtime/ui/Stage.h"
#include "views/forms/destinations/SendDestination.h"
#include "views/forms/maps/VTMap.h"

namespace nexavo {

customMarker::customMarker(VTMap& view) : m_view(view)
{
    setParent(&view);
    m_watchers += Model::instance().mapModel->AddressFromReverseGeocoding.mirror(address);
    m_watchers += view.map()->viewChanged.watch([this] { centre = m_view.map()->toView(m_point); });
    m_watchers += view.holdMarker.watch([this](const Ref<VTCustomMarker>& marker) {
        if (marker)
            touchLatLng(marker->position);
        visible = marker != nullptr;
    });
}

void customMarker::touchLatLng(GeoPoint point)
{
    m_point = point;
    title = point.toString();
    centre = m_view.map()->toView(point);
    GetGeocodingEvent(point).dispatch();

    const Stage& stage = Stage::current();
    size = stage.landscape ? QSizeF(stage.width / 3.0, stage.height / 3.0)
                           : QSizeF(stage.width / 2.0, stage.height / 6.0);
}

void customMarker::btnSend_clickHandler()
{
    const bool hasStreet = !address().isEmpty() && address != MapModel::AddressPending;
    if (sendDestination(hasStreet ? AddressGeocodingVO::make(address, m_point, {}) : nullptr))
        m_view.removeCustomMarker();
}

} // namespace nexavo
