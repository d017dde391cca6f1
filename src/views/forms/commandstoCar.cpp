#include "views/forms/commandstoCar.h"

namespace nexavo {
namespace {

/// The usual button, unless the vehicle allows only the other.
ButtonActionsComponent* either(ButtonActionsComponent& usual, ButtonActionsComponent& other)
{
    return !usual.enabled && other.enabled ? &other : &usual;
}

} // namespace

void commandstoCar::initialize()
{
    ButtonGridView::initialize();
    // The vehicle list may come, or the selection change, while the screen is shown.
    for (const Field<bool>* shared : {&_model.HornAction, &_model.HornAndBlinkersAction,
                                      &_model.SpeedingAlertAction, &_model.SpeedAlertOnceAction})
        m_capabilities += shared->watch([this] { redistributeLater(); });
}

QVariantList commandstoCar::placedButtons()
{
    return buttonList({&OpenDoorsGroup, &RemoteDisarmGroup, &ParkingOnceGroup, &CloseDoorsGroup,
                       either(HornAndBlinkersGroup, HornGroup),
                       either(SpeedAlertOnceGroup, SpeedingAlertGroup)});
}

} // namespace nexavo
