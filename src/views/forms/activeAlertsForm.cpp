/*
 * Shows the model's selected alerts as rows and keeps the ticks in the alert records themselves.
 * The header's tick box is derived from those ticks by countTicks, which has to run after they
 * change. A tap on a row opens the alert on the map, while deletion sends the ids of the ticked
 * alerts and leaves the rows to be replaced by a later list.
 */
#include "views/forms/activeAlertsForm.h"

#include "core/control/RequestEvents.h"
#include "runtime/ui/Stage.h"
#include "views/components/ToastVM/Toast.h"
#include "views/forms/maps/mapsContainerAlertsMaps.h"

namespace nexavo {
namespace {

void tickAll(const AlertList& alerts, bool ticked)
{
    for (const Ref<DeviceAlertMobileVO>& alert : alerts)
        alert->ReadAcknowledgment = ticked;
}

} // namespace

void activeAlertsForm::creationComplete()
{
    headerMain->cmbDevices_itemClickHandler();
    // A new list replaces the rows, and the ticks are counted again because its records bring
    // their own.
    m_list = _model.tempAlertsSelected.follow([this](const Ref<AlertList>& list) {
        alerts->setList(list);
        countTicks();
    });
}

void activeAlertsForm::activate()
{
    // The notice is for a single chosen vehicle; with all vehicles selected, or none, it is left
    // out.
    if (_model._flagexistAlert == EStatusOperation::NOEXIST && _model.selectedDeviceVO &&
        !isAllVehicles(_model.selectedDeviceVO))
        Toast::notice("activeAlerts.Alert.noAlerts", 2s);
}

void activeAlertsForm::deactivate()
{
    // Goes through the alerts of all vehicles, not just the rows shown, since ticks live in the
    // records and would outlast the screen.
    if (_model.allalertsDevices)
        tickAll(*_model.allalertsDevices, false);
}

QList<double> activeAlertsForm::devicesSelectedIncoming() const
{
    QList<double> ids;
    for (const Ref<DeviceAlertMobileVO>& alert : *_model.tempAlertsSelected) {
        if (alert->ReadAcknowledgment)
            ids.append(alert->IncomingMessageId);
    }
    return ids;
}

void activeAlertsForm::countTicks()
{
    const qsizetype ticked = devicesSelectedIncoming().size();
    // Of five rows, five ticked give allTicked, two give partlyTicked and none gives neither. The
    // test for more than zero keeps an empty list from counting as all ticked.
    allTicked = ticked > 0 && ticked == _model.tempAlertsSelected->size();
    partlyTicked = ticked > 0 && !allTicked;
}

void activeAlertsForm::toggleAll()
{
    // Decides by the two flags, not by the rows: with two of five ticked, partlyTicked is true and
    // every row is unticked.
    tickAll(*_model.tempAlertsSelected, !allTicked && !partlyTicked);
    countTicks();
}

void activeAlertsForm::tapRow(int row)
{
    const Ref<DeviceAlertMobileVO> alert = alerts->at<DeviceAlertMobileVO>(row);
    // A tap on the box also arrives here as a tap on the row, and must not open the map.
    if (_model._isClickOnlyAlert || !alert)
        return;
    _model.IsInAlertsContainerView = true;
    _model.selectedDeviceAlertVO = alert;
    // If the alert's vehicle is not in the list, the selection stays as it was.
    if (const Ref<DeviceVO> vehicle = _model.deviceWithId(alert->DeviceId))
        _model.selectedDeviceVO = vehicle;
    navigator().pushView<mapsContainerAlertsMaps>();
}

void activeAlertsForm::deleteTicked()
{
    const MessageIds ids = devicesSelectedIncoming();
    if (ids.isEmpty())
        return Toast::notice("activeAlerts.SelectToDelete.Alert", 2s);
    _model._isExecuteDeleteAlerts = false;
    UpdateIncomingReadAcknowledgmentEvent(ids).dispatch();
    // The box starts afresh, while the rows keep their ticks until the poll after the answer takes them away.
    allTicked = false;
    partlyTicked = false;
}

} // namespace nexavo
