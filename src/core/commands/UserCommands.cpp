#include "core/commands/UserCommands.h"

#include "core/demo/VTDemoFunctions.h"
#include "core/enum/EAction.h"
#include "core/settings/Stores.h"

namespace nexavo {

void GetUserDeviceShortCommand::execute(const GetUserDeviceShortEvent&)
{
    UserServiceDelegate(shared_from_this()).GetUserDeviceShort();
}

void GetUserDeviceShortCommand::result(const Value& data)
{
    CommandBase::result(data);
    const Ref<DeviceList> vehicles = listFrom<DeviceVO>(data);
    for (const Ref<DeviceVO>& vehicle : *vehicles) {
        if (vehicle->Name().isEmpty() && !vehicle->Name().isNull())
            vehicle->Name = "N/A";
    }

    if (vehicles->size() == 1) {
        _model.selectedDeviceVO = vehicles->first();
        if (!VTDemoFunctions::isDemoActive())
            Datos::store().set(Datos::Device, vehicles->first()->toValue());
        Datos::store().flush();
    } else if (vehicles->isEmpty()) {
        _model.VerifyDevicesFirsTime = true;
    }
    _model.devices = vehicles;
    _model.ActionsFiltered = RecordList<ActionVO>::make();
    if (vehicles->find([](const Ref<DeviceVO>& vehicle) { return vehicle->offers(TrafficActionId); }))
        _model.TrafficAction = true;
}

void GetUserPendingAlertsCommand::execute(const GetUserPendingAlertsEvent& event)
{
    if (!answersItself([this, firstTime = event.data] { answerDemo(firstTime); }))
        UserServiceDelegate(shared_from_this()).GetUserPendingAlertsShort(event.data);
}

void GetUserPendingAlertsCommand::result(const Value& data)
{
    CommandBase::result(data);
    apply(listFrom<DeviceAlertMobileVO>(data));
}

void GetUserPendingAlertsCommand::answerDemo(bool firstTime)
{
    const Ref<AlertList> unread = VTDemoFunctions::justAletsToShow();
    if (!unread->isEmpty() && _model.allalertsDevices)
        unread->first()->UserObjectStatus = !firstTime && _model.allalertsDevices->size() == unread->size();
    apply(unread);
}

void GetUserPendingAlertsCommand::apply(const Ref<AlertList>& alerts)
{
    if (alerts->isEmpty()) {
        if (!_model.allalertsDevices || !_model.allalertsDevices->isEmpty())
            _model.allalertsDevices = alerts;
        _model.NewAlertIncoming = 0;
    } else if (!alerts->first()->UserObjectStatus) {
        completeRows(*alerts);
        _model.allalertsDevices = alerts;
        _model.NewAlertIncoming = alerts->size();
    }
    _model._isExecuteDeleteAlerts = true;
}

// Names each alert's vehicle and carries the user's ticks over, in time linear in the number of alerts.
void GetUserPendingAlertsCommand::completeRows(const AlertList& alerts) const
{
    QHash<double, QString> names;
    for (const Ref<DeviceVO>& vehicle : *_model.devices) {
        if (!std::isnan(vehicle->Id))
            names.insert(vehicle->Id, vehicle->Name);
    }
    QHash<double, bool> ticks;
    for (const Ref<DeviceAlertMobileVO>& shown : *_model.tempAlertsSelected) {
        if (!std::isnan(shown->IncomingMessageId) && !ticks.contains(shown->IncomingMessageId))
            ticks.insert(shown->IncomingMessageId, shown->ReadAcknowledgment);
    }
    for (const Ref<DeviceAlertMobileVO>& alert : alerts) {
        alert->DeviceName = names.value(alert->DeviceId, alert->DeviceName);
        alert->ReadAcknowledgment = ticks.value(alert->IncomingMessageId);
    }
}

void UpdateIncomingReadAcknowledgmentCommand::execute(const UpdateIncomingReadAcknowledgmentEvent& event)
{
    const auto acknowledgeDemoAlerts = [ids = event.data] {
        for (const Ref<DeviceAlertMobileVO>& alert : *VTDemoFunctions::incomingsAletsFromDB) {
            if (ids.contains(alert->IncomingMessageId()))
                alert->ReadAcknowledgment = true;
        }
        GetUserPendingAlertsEvent(true).dispatch();
    };
    if (!answersItself(acknowledgeDemoAlerts))
        UserServiceDelegate(shared_from_this()).UpdateIncomingReadAcknowledgment(event.data);
}

void UpdateIncomingReadAcknowledgmentCommand::result(const Value& data)
{
    CommandBase::result(data);
    GetUserPendingAlertsEvent(false).dispatch();
}

void SaveUserSettingsCommand::execute(const SaveUserSettingsEvent& event)
{
    UserServiceDelegate(shared_from_this())
        .SaveUserSettings(event.data->UserId, event.data->EnableAdvertising);
}

} // namespace nexavo
