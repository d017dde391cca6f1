/*
 * Filters the account's alerts down to the selected vehicle, offers them in a pop-up and announces
 * newcomers. refresh() has to run before showPicker(), which lists what the last refresh stored in
 * the object. A picked row becomes the model's selected alert and opens the alert map.
 * VerifyNew_Alerts() does not depend on the selection; it compares two counters in the model.
 */
#include "views/components/header/HeaderAlerts.h"

#include "core/control/Shell.h"
#include "core/demo/VTDemoFunctions.h"
#include "core/model/Model.h"
#include "core/settings/Stores.h"
#include "runtime/device/Device.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/components/ComboBoxVM/ButtonComboBox.h"
#include "views/forms/maps/mapsContainerAlertsMaps.h"

namespace nexavo {
namespace {

constexpr Duration Vibration = 2s;
constexpr int RowsWithoutScrolling = 5;

void openAlert(const Ref<Record>& row)
{
    Model& model = Model::instance();
    model.selectedDeviceAlertVO = std::static_pointer_cast<DeviceAlertMobileVO>(row);
    // An alert map that is already up follows the selected alert.
    if (!model.IsInAlertsContainerView) {
        model.IsInAlertsContainerView = true;
        navigator().pushView<mapsContainerAlertsMaps>();
    }
}

} // namespace

QList<Ref<DeviceAlertMobileVO>> alertsOfSelectedVehicle()
{
    const Model& model = Model::instance();
    if (!model.allalertsDevices || !model.selectedDeviceVO || isAllVehicles(model.selectedDeviceVO))
        return {};
    QList<Ref<DeviceAlertMobileVO>> alerts = model.allalertsDevices->items();
    alerts.removeIf(
        [&](const Ref<DeviceAlertMobileVO>& alert) { return alert->DeviceId != model.selectedDeviceVO->Id; });
    return alerts;
}

int HeaderAlerts::refresh()
{
    Model& model = Model::instance();
    DevicesSelectedAlerts = alertsOfSelectedVehicle();
    const bool showsAll = isAllVehicles(model.selectedDeviceVO) && model.allalertsDevices;
    // For the all-vehicles entry the model gets the account's full list, while
    // DevicesSelectedAlerts, the returned count and _flagexistAlert still describe an empty
    // selection.
    model.tempAlertsSelected = showsAll ? model.allalertsDevices() : AlertList::make(DevicesSelectedAlerts);
    model.searchAlertModel = model.allalertsDevices && !model.allalertsDevices->isEmpty();
    model._flagexistAlert =
        DevicesSelectedAlerts.isEmpty() ? EStatusOperation::NOEXIST : EStatusOperation::EXIST;
    return static_cast<int>(DevicesSelectedAlerts.size());
}

void HeaderAlerts::showPicker() const
{
    const auto cancel = std::make_shared<DeviceAlertMobileVO>();
    cancel->Label = label("General.Button.Cancel");
    const auto rows = rowsOf(AlertList::make(DevicesSelectedAlerts));
    // The size is taken before the top cancel row goes in: five alerts give six rows with one
    // cancel, six alerts give eight with a cancel at either end.
    if (rows->size() > RowsWithoutScrolling)
        rows->append(cancel);
    rows->insert(0, cancel);
    ButtonComboBoxImpl::ask(label("activeAlerts.List.AlertManagement"), rows, "Label", openAlert);
}

void HeaderAlerts::VerifyNew_Alerts()
{
    Model& model = Model::instance();
    if (model.NewAlertIncoming <= model.BnadNumberAlerts) {
        // Following the count down matters: if 3 were seen and 1 is left, a later rise to 2 counts
        // as new.
        model.BnadNumberAlerts = model.NewAlertIncoming;
        return;
    }
    const bool isWanted =
        Datos::store().value(Datos::VibrationVal).isTruthy() || VTDemoFunctions::isDemoActive();
    if (!isWanted || !model.allalertsDevices || model.allalertsDevices->isEmpty())
        return;

    if (Device::current().canVibrate())
        Device::current().vibrate(Vibration);
    // NaN has no place in an ordering, so an alert without a usable id sorts as 0. The last alert
    // after sorting is the one announced.
    model.allalertsDevices->sortBy([](const Ref<DeviceAlertMobileVO>& alert) {
        return std::isnan(alert->IncomingMessageId) ? 0 : alert->IncomingMessageId();
    });
    // The mark moves up only on success; otherwise the next call finds the same surplus and tries
    // again.
    if (Shell::current().newAlert(*model.allalertsDevices->last()))
        model.BnadNumberAlerts = model.NewAlertIncoming;
}

} // namespace nexavo
