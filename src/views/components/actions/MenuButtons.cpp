#include "views/components/actions/MenuButtons.h"

#include "core/control/RequestEvents.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/components/ToastVM/Toast.h"
#include "views/forms/activeAlertsForm.h"
#include "views/forms/commandstoCar.h"
#include "views/forms/maps/mapsContainerActionsMaps.h"
#include "views/forms/sendRouteFavoriteForm.h"
#include "views/forms/setupForm.h"

namespace nexavo {

ConfigurationCommand::ConfigurationCommand(const QString& name)
    : ButtonActionsComponent(name, label("Main.Button.Configuration"), "settings")
{
}

void ConfigurationCommand::Execute()
{
    _model._isOpensetFormView = true;
    navigator().pushView<setupForm>();
}

ActionsSendGpsCommand::ActionsSendGpsCommand(const QString& name)
    : ButtonActionsComponent(name, label("Main.Button.PNDNavigation"), "send-gps",
                             &ActionProcessVO::actionSendGps)
{
}

void ActionsSendGpsCommand::Execute()
{
    _model.lastSearchAddress = "";
    _model.lastListSearchAddress = nullptr;
    navigator().pushView<sendRouteFavoriteForm>();
}

ActionsCommandsToCar::ActionsCommandsToCar(const QString& name)
    : ButtonActionsComponent(name, label("Main.Button.CommandsToCar"), "commands",
                             &ActionProcessVO::actionCommandsToCar)
{
}

void ActionsCommandsToCar::Execute()
{
    navigator().pushView<commandstoCar>();
}

ActiveAlertsCommand::ActiveAlertsCommand(const QString& name)
    : ButtonActionsComponent(name, label("Main.Button.ActiveAlerts"), "bell")
{
}

void ActiveAlertsCommand::Execute()
{
    navigator().pushView<activeAlertsForm>();
}

VehicleMapButton::VehicleMapButton(const QString& name, const QString& text, const QString& icon, Badge badge,
                                   const Field<bool>& capability)
    : ButtonActionsComponent(name, text, icon, badge)
{
    const auto refresh = [this, &capability] {
        enabled = capability || !_model.selectedDeviceVO || !_model._isCoverageNetwork;
    };
    m_availability += capability.watch(refresh);
    m_availability += _model.selectedDeviceVO.watch(refresh);
    m_availability += _model._isCoverageNetwork.watch(refresh);
    refresh();
}

void VehicleMapButton::Execute()
{
    if (!_model._isCoverageNetwork) {
        AlertDialogBase::tell(label("Main.Nexavo"), label("General.NetworkNotAvailable"));
    } else if (!_model.selectedDeviceVO) {
        Toast::notice("Main.deviceNotSelectedMessage");
    } else {
        GetLastPosIncomingMessageByDeviceIdforActionsMapsEvent(_model.selectedDeviceVO->Id).dispatch();
        setEntryFlags();
        navigator().pushView<mapsContainerActionsMaps>();
    }
}

ActionsFollowMeCommand::ActionsFollowMeCommand(const QString& name)
    : VehicleMapButton(name, label("General.FollowMe.Action"), "follow-me", &ActionProcessVO::actionFollowme,
                       Model::instance().FollowMeAction)
{
}

void ActionsFollowMeCommand::setEntryFlags()
{
    _model._isExecuteFollowMe = true;
    _model._isExecuteFollowMeTemp = true;
}

ActionsFindMeCommand::ActionsFindMeCommand(const QString& name)
    : VehicleMapButton(name, label("Main.Button.Location"), "find-me", &ActionProcessVO::actionFindMe,
                       Model::instance().FindMeAction)
{
    iconBelow = true;
}

void ActionsFindMeCommand::setEntryFlags()
{
    if (_model._isExecuteFollowMe || _model._isExecuteFollowMeTemp) {
        _model._isExecuteFollowMe = false;
        _model._isExecuteFollowMeTemp = false;
        _model._isreviewFindMe = false;
    }
    _model._isSameVehicle = false;
}

} // namespace nexavo
