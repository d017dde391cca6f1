/*
 * Derives what may be done with the selected vehicle and writes the answer into the model's
 * boolean flags. The selection picks the vehicle, but the record in the device list decides. Every
 * flag is written on each call, so nothing the previous vehicle allowed lingers.
 */
#include "views/components/header/Capabilities.h"

#include "core/enum/EAction.h"
#include "core/model/Model.h"

namespace nexavo {

void refreshCapabilities()
{
    constexpr std::pair<int, Field<bool> Model::*> flags[] = {
        {EAction::FindMe, &Model::FindMeAction},
        {EAction::FollowMe, &Model::FollowMeAction},
        {EAction::SpeedAlert, &Model::SpeedingAlertAction},
        {EAction::HornAndBlinkers, &Model::HornAndBlinkersAction},
        {EAction::DoorsLock, &Model::LockdoorsAction},
        {EAction::DoorsUnlock, &Model::UnlockdoorsAction},
        {EAction::RemoteDisarm, &Model::RemoteDisarmAction},
        {EAction::ParkingOnce, &Model::ParkingOnceAction},
        {EAction::SpeedAlertOnce, &Model::SpeedAlertOnceAction},
        {EAction::Horn, &Model::HornAction},
        {EAction::PNDNavigationCommand, &Model::PNDNavigationAction},
    };

    Model& model = Model::instance();
    const Ref<DeviceVO> selected = model.selectedDeviceVO;
    const bool isUsable = selected && !isAllVehicles(selected) && selected->Status != EDeviceStatus::STOLEN &&
                          selected->Status != EDeviceStatus::DISABLED;
    // Looked up by Id because the selection may be an older record than the one in the list. A
    // null, from an unusable selection or an Id that is not found, turns all flags off below.
    const Ref<DeviceVO> listed = isUsable ? model.deviceWithId(selected->Id) : nullptr;
    for (const auto& [action, flag] : flags)
        model.*flag = listed && listed->offers(action);
}

} // namespace nexavo
