#include "views/forms/commandstoCar.h"

namespace nexavo {
namespace {

/// The usual button, unless the vehicle allows only the other.
ButtonActionsComponent* either(ButtonActionsComponent& usual, ButtonActionsComponent& other)
{
    return !usual.enabled && other.enabled ? &other : &usual;
}

} // namespace

QVariantList commandstoCar::placedButtons()
{
    return buttonList({&OpenDoorsGroup, &RemoteDisarmGroup, &ParkingOnceGroup, &CloseDoorsGroup,
                       either(HornAndBlinkersGroup, HornGroup),
                       either(SpeedAlertOnceGroup, SpeedingAlertGroup)});
}

} // namespace nexavo
