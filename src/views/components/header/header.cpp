/*
 * Keeps the selected vehicle, the bar's texts and the stored selection in step as the model
 * changes. place() subscribes to the event bus once and then catches up on what came earlier.
 * After that, bus events lead to Verify_Actions(), which refreshes name, alerts, capabilities and
 * warning, or to Verify_Devices(), which first swaps the selection for its record in the new list.
 * cmbDevices_itemClickHandler() applies a picked vehicle and restoreSelection() brings it back
 * later. The update prompt, the status notice and the sign-out question share m_dialog.
 */
#include "views/components/header/header.h"

#include "core/control/EventCentral.h"
#include "core/control/RequestEvents.h"
#include "core/demo/VTDemoFunctions.h"
#include "core/model/Model.h"
#include "core/settings/Stores.h"
#include "runtime/device/Device.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/components/header/Capabilities.h"
#include "views/components/header/UpdatePrompt.h"
#include "views/forms/SessionFlow.h"
#include "views/forms/formChooseDevice.h"

namespace nexavo {
namespace {

bool isNamed(const Ref<DeviceVO>& vehicle)
{
    return vehicle && !vehicle->Name().isEmpty();
}

void remember(const DeviceVO& vehicle)
{
    // A demo vehicle is kept out of the store, so it cannot replace the user's own remembered one.
    if (!VTDemoFunctions::isDemoActive())
        Datos::store().set(Datos::Device, vehicle.toValue());
    Datos::store().flush();
}

bool isInSettings()
{
    return navigator().isActive(QLatin1StringView("setupForm"));
}

QString selectedStatus()
{
    const Ref<DeviceVO> vehicle = Model::instance().selectedDeviceVO;
    return vehicle ? vehicle->Status() : QString();
}

} // namespace

Ref<header> header::current()
{
    return std::static_pointer_cast<header>(Model::instance().headerMain());
}

void header::place()
{
    // The exchange sets the flag and lets just the first call through; a second pass would
    // register the listeners twice.
    if (std::exchange(m_initialised, true))
        return;
    subscribe();
    Verify_Actions(false);

    Model& model = Model::instance();
    if (model.devices->size() == 1) {
        model.selectedDeviceVO = model.devices->first();
        remember(*model.selectedDeviceVO);
        if (!model._supportGeolocalization)
            noActiveGeolocation();
    }
    // The vehicles and the alerts may have come before this header was listening.
    reportEmptyAccount();
    if (model.allalertsDevices)
        HeaderAlerts::VerifyNew_Alerts();
}

void header::subscribe()
{
    EventCentral& bus = EventCentral::getInstance();
    // Kept apart from m_watchers so that stopFollowingVehicles() can drop these two while alerts,
    // coverage and language are still followed.
    m_vehicleWatchers += bus.addEventListener(ProjectEvent::HEADER_selectDeviceVOWatch_CHANGED,
                                              [this] { Verify_Actions(true); });
    m_vehicleWatchers +=
        bus.addEventListener(ProjectEvent::HEADER_deviceWatch_CHANGED, [this] { Verify_Devices(); });
    m_watchers += bus.addEventListener(ProjectEvent::HEADER_allAlertsDevices_CHANGED,
                                       [this] { Verify_Actions(false); });
    m_watchers +=
        bus.addEventListener(ProjectEvent::HEADER_NewAlertIncoming_CHANGED, HeaderAlerts::VerifyNew_Alerts);
    m_watchers += Model::instance()._isCoverageNetwork.watch([this] { refreshWarning(); });
    m_watchers += Model::instance().languageCurrent.watch([this] { refreshWarning(); });

    const auto listInterfaces = [this] { ac = Device::current().activeNetworkInterfaces(); };
    // Called once by hand for the starting list; the watcher below repeats it on network changes.
    listInterfaces();
    m_watchers += Device::current().networkChanged.watch(listInterfaces);
}

void header::Verify_Actions(bool triggered)
{
    const Ref<DeviceVO> vehicle = Model::instance().selectedDeviceVO;
    // Has to come before DeviceName is overwritten, as the old name is what reveals a change:
    // going from "A" to "B" can show the notice, a second event for "B" does not.
    if (triggered && vehicle && DeviceName != vehicle->Name)
        showalertDevice_DisabledStolen();
    DeviceName = isNamed(vehicle) ? vehicle->Name() : label("Header.ChooseDevice");
    alertCount = m_alerts.refresh();
    refreshCapabilities();
    refreshWarning();
}

void header::Verify_Devices()
{
    Model& model = Model::instance();
    const Ref<DeviceVO> selected = model.selectedDeviceVO;
    // Null for no selection, for the all-vehicles entry and for a vehicle that is no longer
    // listed; the selection is then left as it is.
    const Ref<DeviceVO> fresh =
        selected && !isAllVehicles(selected) ? model.deviceWithId(selected->Id) : nullptr;

    if (fresh) {
        // Or the next return to the menu would bring back the record that this one replaces.
        if (model.LastSelectedDevice && model.LastSelectedDevice->Id == fresh->Id)
            model.LastSelectedDevice = fresh;
        model.selectedDeviceVO = fresh;
        // An only vehicle is never picked, so nothing else would ask for its position.
        if (model.devices->size() == 1 && !model._supportGeolocalization)
            noActiveGeolocation();
    }
    // Passes false because the notice for a stolen or disabled vehicle is left to
    // ActualizeAppVersion() below and could otherwise come up twice.
    Verify_Actions(false);
    // After the fresh record, whose state the notice at the end of this step reports.
    if ((selected ? fresh != nullptr : !isInSettings()) && !m_dialog && UpdatePrompt::isAllowed())
        ActualizeAppVersion();
    reportEmptyAccount();
}

void header::reportEmptyAccount()
{
    Model& model = Model::instance();
    // VerifyDevicesFirsTime works as a one-shot: it must be set for the notice to appear and is
    // cleared afterwards, so further empty lists do not repeat it.
    if (!model.VerifyDevicesFirsTime || !model.devices->isEmpty() || isInSettings())
        return;
    const auto notice = AlertDialogBase::tell(label("Main.Nexavo"), label("Header.NoExistDevices"));
    notice->maxLabelsize = 450;
    notice->alignText = "left";
    model._alertDialogActions = notice;
    model.VerifyDevicesFirsTime = false;
}

void header::cmbDevices_itemClickHandler()
{
    Model& model = Model::instance();
    if (!model.selectedDeviceVO)
        return;
    Verify_Actions(false);
    // The all-vehicles entry does not touch LastSelectedDevice, so the vehicle chosen before it
    // stays the one that is stored and restored.
    if (!isAllVehicles(model.selectedDeviceVO)) {
        model.LastSelectedDevice = model.selectedDeviceVO;
        noActiveGeolocation();
    }
    if (isNamed(model.LastSelectedDevice))
        remember(*model.LastSelectedDevice);
}

// Asks for the vehicle's position, which stands in for the phone's, and stores every such position from then
// on.
void header::noActiveGeolocation()
{
    // Assigning replaces the watcher of an earlier call, so repeated requests do not pile up
    // listeners. It is in place before the dispatch below, so an answer cannot slip past. Callers
    // make sure that a vehicle is selected, since its Id is read unchecked.
    m_positionWatcher = EventCentral::getInstance().addEventListener(
        ProjectEvent::HEADER_watchlastPosGeoNoActive_CHANGED, [] {
            Datos::store().set(Datos::lastPosIncomingGeoNoActive,
                               toValue(Model::instance().lastPosforGeolocalizationbyDeviceId()));
            Datos::store().flush();
        });
    GetLastPosIncomingMessageByDeviceIdGeolocationEvent(Model::instance().selectedDeviceVO->Id).dispatch();
}

void header::restoreSelection()
{
    Model& model = Model::instance();
    // Sources in order: the last vehicle picked, if it has a name; then the demo vehicle in demo
    // mode, or the stored record otherwise.
    Ref<DeviceVO> vehicle = model.LastSelectedDevice;
    if (!isNamed(vehicle))
        vehicle = VTDemoFunctions::isDemoActive() ? VTDemoFunctions::deviceDemo
                                                  : Datos::store().record<DeviceVO>(Datos::Device);
    // The stored record may be out of date: the vehicle may have been reported stolen since.
    const Ref<DeviceVO> listed = vehicle ? model.deviceWithId(vehicle->Id) : nullptr;
    // Falls back to the remembered record when the list lacks the vehicle; with no vehicle at all
    // the selection becomes null.
    model.selectedDeviceVO = listed ? listed : vehicle;
    if (!vehicle)
        DeviceName = label("Header.ChooseDevice");
}

void header::refreshWarning()
{
    // Status outranks coverage: a stolen vehicle shows its own warning even while the network is
    // gone.
    if (selectedStatus() == EDeviceStatus::STOLEN)
        warning = label("Header.Warning.Stolen");
    else if (selectedStatus() == EDeviceStatus::DISABLED)
        warning = label("Header.Warning.Disabled");
    else
        warning = Model::instance()._isCoverageNetwork ? QString() : label("Header.Offline");
}

void header::showalertDevice_DisabledStolen(bool suppressStolen)
{
    const bool isStolen = selectedStatus() == EDeviceStatus::STOLEN;
    // For a stolen vehicle suppressStolen decides; for the rest, DISABLED alone goes on. A
    // disabled vehicle is therefore reported even with suppressStolen set, and a missing one
    // returns here.
    if (isStolen ? suppressStolen : selectedStatus() != EDeviceStatus::DISABLED)
        return;
    const auto notice = AlertDialogBase::make(
        EAlertDialogType::ALERTDIALOG_OK, label("Main.Marquen"),
        label(isStolen ? "Header.SelectedDevice.Stolen" : "Header.SelectedDevice.Disabled"));
    notice->maxLabelsize = 457;
    m_dialog.open(notice);
}

void header::ActualizeAppVersion(bool afterRelogin, bool show)
{
    const Ref<AlertDialogBase> prompt = show ? UpdatePrompt::make() : nullptr;
    // Without a prompt the status notice is due at once; with one it waits for the answer, as both
    // use m_dialog.
    if (!prompt)
        return showalertDevice_DisabledStolen(afterRelogin);
    m_dialog.open(prompt, [this, afterRelogin](const QString& result) {
        showalertDevice_DisabledStolen(afterRelogin);
        if (result == EStatusOperation::BUTTONYES)
            UpdatePrompt::openStore();
    });
}

void header::openDevices()
{
    // With one vehicle or none there is nothing to choose, so a message takes the place of the
    // list.
    if (Model::instance().devices->size() > 1)
        navigator().pushView<formChooseDevice>();
    else
        m_dialog.show(EAlertDialogType::ALERTCALLPHONE, label("Main.Nexavo"),
                      label("formChooseDevice.mobilePhoneMessage"));
}

void header::goBack()
{
    // Done before the view is popped, so the screen underneath finds the restored selection
    // already in place.
    restoreSelection();
    Model::instance().IsInAlertsContainerView = false;
    navigator().popView();
}

void header::askToSignOut()
{
    m_dialog.show(EAlertDialogType::ALERTDIALOG_YESNO, label("Main.Nexavo"), label("Main.LogOut"),
                  [this](const QString& result) {
                      m_dialog.remove();
                      if (result != EStatusOperation::BUTTONYES)
                          return;
                      SessionFlow::signOut();
                  });
}

} // namespace nexavo
