/*
 * Holds one table row per queued action, so that badge, result text and send all follow from an
 * id. ActionManager looks a row up with withId and calls its dispatch, which builds the matching
 * request from either the vehicle or the options.
 */
#include "core/managers/QueuedActions.h"

#include "core/control/RequestEvents.h"
#include "core/enum/EAction.h"
#include "core/enum/Statuses.h"
#include "runtime/ui/Labels.h"

namespace nexavo {
namespace {

template <class Request>
void forVehicle(const DeviceVO& vehicle, const ActionOptions&)
{
    Request({vehicle.Id}).dispatch();
}

// The request's own data type picks the alternative to read. std::get throws if the options hold
// another one, so these actions must be queued with matching options.
template <class Request>
void withOptions(const DeviceVO&, const ActionOptions& options)
{
    Request(std::get<decltype(Request::data)>(options)).dispatch();
}

constexpr QueuedAction actions[] = {
    {EAction::DoorsUnlock, &ActionProcessVO::actionDoorUnlock, "OpenDoors", forVehicle<SendDoorsUnlockEvent>},
    {EAction::DoorsLock, &ActionProcessVO::actionDoorLock, "CloseDoors", forVehicle<SendDoorsLockEvent>},
    {EAction::HornAndBlinkers, &ActionProcessVO::actionHornAndBkliners, "HornAndBlinkers",
     forVehicle<SendHornAndBlinkersEvent>},
    {EAction::RemoteDisarm, &ActionProcessVO::actionRemoteDisarm, "RemoteDisarm",
     forVehicle<RemoteDisarmEvent>},
    {EAction::ParkingOnce, &ActionProcessVO::actionParkingOnce, "ParkingOnce", withOptions<ParkingOnceEvent>},
    {EAction::SpeedAlertOnce, &ActionProcessVO::actionSpeedAlertOnce, "SpeedOnce",
     withOptions<SpeedingOnceEvent>},
    {EAction::Horn, &ActionProcessVO::actionHorn, "Horn", forVehicle<SendHornEvent>},
    {EAction::SpeedAlert, &ActionProcessVO::actionSpeedingAlert, "Speed", withOptions<SetSpeedingAlertEvent>},
};

} // namespace

std::span<const QueuedAction> QueuedAction::all()
{
    return actions;
}

const QueuedAction* QueuedAction::withId(int id)
{
    const auto* found = std::ranges::find(actions, id, &QueuedAction::id);
    return found == std::end(actions) ? nullptr : found;
}

QString QueuedAction::resultText(int state, const ActionOptions& options) const
{
    // The key grows part by part: ParkingOnce with an active theft alert and state OK gives
    // ActionResult.ParkingOnce.Enable.OK. Actions without options skip the Enable or Disable part,
    // and a final state other than OK or CANCELED ends in VOC.
    QStringList key{"ActionResult", resultName};
    if (const auto* parking = std::get_if<TheftOptionsVO>(&options))
        key << (parking->theftAlertActive ? "Enable" : "Disable");
    else if (const auto* speed = std::get_if<Ref<SpeedingOptionsVO>>(&options))
        key << ((*speed)->speedAlertActive ? "Enable" : "Disable");

    if (state == EActionInProcessType::OK)
        key << "OK";
    else
        key << (state == EActionInProcessType::CANCELED ? "CANCELED" : "VOC");
    return label(key.join(u'.'));
}

} // namespace nexavo
