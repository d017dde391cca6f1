#include "views/forms/destinations/SendDestination.h"

#include "core/control/RequestEvents.h"
#include "core/enum/EAction.h"
#include "core/enum/Kinds.h"
#include "core/managers/VTResultActionsSingle.h"
#include "core/model/Model.h"
#include "views/components/ToastVM/Toast.h"

namespace nexavo {

bool sendDestination(const Ref<AddressGeocodingVO>& place)
{
    const Model& model = Model::instance();
    const Ref<DeviceVO> vehicle = model.selectedDeviceVO;
    if (!model._isCoverageNetwork) {
        Toast::notice("General.NetworkNotAvailable");
    } else if (!model.PNDNavigationAction) {
        Toast::notice("sendRouteFavorite.noSupportGPS", 2s);
    } else if (!vehicle || !place || !place->point().isValid()) {
        Toast::notice("sendRouteFavorite.SendAction.Selected", 2s);
    } else {
        const PNDParameters destination{
            {place->X1_ENVELOP, place->Y1_ENVELOP}, place->Name, EPNDNavigation::Usetextasaddress};
        VTResultActionsSingle::announceStart(EAction::PNDNavigationCommand, *vehicle);
        SendPNDNavigationEvent({{vehicle->Id}, destination, place->ReferenceGooglePlace}).dispatch();
        return true;
    }
    return false;
}

} // namespace nexavo
