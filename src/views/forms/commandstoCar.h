/*
 * Owns eight command buttons, of which the grid shows six at a time. The choice within each pair
 * is made whenever the rows are laid out, and a change of the model's capability flags causes a
 * new layout.
 */
#pragma once

#include "views/components/actions/CommandButtons.h"
#include "views/components/header/ResultStrips.h"
#include "views/forms/SessionView.h"

namespace nexavo {

/// Every queued command. Two pairs of buttons share a place each, by what the vehicle allows.
class commandstoCar : public nexavo::ButtonGridView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CommandstoCar)
    QML_UNCREATABLE("The navigator makes screens")

public:
    void initialize() override;
    void deactivate() override { ButtonActionsComponent::cleanButtonsActions(); }

    NX_FIELD(nexavo::ResultStrip*, headerResults, new resultsActions(this))

private:
    // The order of the result is the order on the screen: in portrait the first three form the
    // upper row.
    QVariantList placedButtons() override;

    buttons::OpenDoorsCommandtoCar OpenDoorsGroup{"OpenDoorsGroup"};
    buttons::RemoteDisarmCommand RemoteDisarmGroup{"RemoteDisarmGroup"};
    buttons::ParkingOnceCommand ParkingOnceGroup{"ParkingOnceGroup"};
    buttons::CloseDoorsCommand CloseDoorsGroup{"CloseDoorsGroup"};
    // Shown in place of HornAndBlinkersGroup only when that one is disabled and this one enabled;
    // with both disabled the other keeps the place.
    buttons::ActionsHornCommand HornGroup{"HornGroup"};
    buttons::HornAndBlinkerCommand HornAndBlinkersGroup{"HornAndBlinkersGroup"};
    // Replaces SpeedAlertOnceGroup by the same rule.
    buttons::SpeedingAlertCommand SpeedingAlertGroup{"SpeedingAlertGroup"};
    buttons::SpeedAlertOnceCommand SpeedAlertOnceGroup{"SpeedAlertOnceGroup"};
    Watchers m_capabilities;
};

} // namespace nexavo
