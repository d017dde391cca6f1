#include "views/forms/maps/mapsContainerAlertsMaps.h"

#include "core/control/RequestEvents.h"
#include "core/util/VTStrings.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/components/header/HeaderAlerts.h"
#include "views/components/renderers/AlertRenderer.h"

namespace nexavo {
namespace {

constexpr Duration CloseUpDelay = 2s;

bool isShown(const Ref<DeviceAlertMobileVO>& alert)
{
    // By id: each poll brings new records, and a notification carries a copy.
    const Ref<DeviceAlertMobileVO> shown = Model::instance().selectedDeviceAlertVO;
    return shown && alert->IncomingMessageId == shown->IncomingMessageId;
}

} // namespace

void mapsContainerAlertsMaps::creationComplete()
{
    _model.LastSelectedDevice = _model.selectedDeviceVO;
    _model.IsInAlertsContainerView = true;
    m_watchers += _model.selectedDeviceAlertVO.watch([this] { showAlert(); });
    m_watchers += _model.tempAlertsSelected.watch([this] { refreshPosition(); });
    if (!isListed())
        return;

    showAlert();
    map->map()->setZoom(AlertZoom - 1);
    timerRefreshMap = Clock::current().after(CloseUpDelay, [this] {
        map->map()->setProvider(map->mediator._mexicoProvider);
        map->map()->setZoom(AlertZoom);
    });
}

void mapsContainerAlertsMaps::deactivate()
{
    PlaceMapView::deactivate();
    _model.IsInAlertsContainerView = false;
}

// An acknowledged alert stays in the list until the poll after its acknowledgment.
QList<Ref<DeviceAlertMobileVO>> mapsContainerAlertsMaps::browsed() const
{
    QList<Ref<DeviceAlertMobileVO>> alerts = _model.tempAlertsSelected->items();
    alerts.removeIf(
        [](const Ref<DeviceAlertMobileVO>& alert) { return alert->ReadAcknowledgment && !isShown(alert); });
    return alerts;
}

int mapsContainerAlertsMaps::positionOfShown() const
{
    const QList<Ref<DeviceAlertMobileVO>> alerts = browsed();
    const auto found = std::ranges::find_if(alerts, isShown);
    return found == alerts.end() ? -1 : static_cast<int>(found - alerts.begin());
}

// An alert that a poll has taken away stays on show, in the gap that it has left between its neighbours.
void mapsContainerAlertsMaps::refreshPosition()
{
    const int count = static_cast<int>(browsed().size());
    countAlert = isListed() ? positionOfShown() : std::min(countAlert(), count);
    hasNext = countAlert > 0;
    hasBack = countAlert < (isListed() ? count - 1 : count);
}

void mapsContainerAlertsMaps::browseTo(int position)
{
    if (const Ref<DeviceAlertMobileVO> alert = browsed().value(position))
        _model.selectedDeviceAlertVO = alert;
}

void mapsContainerAlertsMaps::acknowledge()
{
    const Ref<DeviceAlertMobileVO> shown = _model.selectedDeviceAlertVO;
    for (const Ref<DeviceAlertMobileVO>& alert : *_model.tempAlertsSelected) {
        if (isShown(alert))
            alert->ReadAcknowledgment = true;
    }
    UpdateIncomingReadAcknowledgmentEvent({shown->IncomingMessageId}).dispatch();

    if (hasNext)
        next();
    else if (hasBack)
        back();
    else
        navigator().popView();

    // The selected vehicle's alerts as they stand, the acknowledged one still among them until the next poll.
    // The all-vehicles entry has none of its own, and keeps the list that the header gave it.
    if (!isAllVehicles(_model.selectedDeviceVO))
        _model.tempAlertsSelected = AlertList::make(alertsOfSelectedVehicle());
}

void mapsContainerAlertsMaps::showAlert()
{
    const Ref<DeviceAlertMobileVO> alert = _model.selectedDeviceAlertVO;
    hasAlert = alert != nullptr;
    if (!alert)
        return;
    refreshPosition();
    isMessage = alert->Level == EAlertLevel::TPND;
    description = alertTitle(*alert);
    deviceName = alert->DeviceName;
    date = alert->CreatedStr;
    address = alert->Address;
    showSpeed(alert->Speed);

    map->Remove_mark();
    map->map()->clearOverlays();
    _model.mapModel->isShowDevice = !isMessage;
    if (isMessage)
        return;
    const auto marker = std::make_shared<MapMarker>(GeoPoint{alert->Latitude, alert->Longitude});
    marker->icon =
        alert->Level == EAlertLevel::HIGH ? "map/deviceAlertMarkerMap" : "map/deviceWarningMarkerMap";
    map->map()->addOverlay(marker);
    centreOnPlace();
}

void mapsContainerAlertsMaps::showSpeed(double kilometresPerHour)
{
    // Here a user whose unit is not set reads miles.
    const bool inKilometres = !_model.user || _model.user->DistanceUnit == EDistanceUnit::KM;
    const double speed =
        inKilometres ? kilometresPerHour : kilometresPerHour / EDistanceUnit::KilometresPerMile;
    lblSpeedText = label(inKilometres ? "General.Speed.KM" : "General.Speed.Miles");
    lblSpeedValue = std::isnan(speed) ? QStringLiteral("–") : VTStrings::fromNumber(speed);
}

void mapsContainerAlertsMaps::centreOnPlace()
{
    if (const Ref<DeviceAlertMobileVO> alert = _model.selectedDeviceAlertVO)
        map->map()->setCentre({alert->Latitude, alert->Longitude}, AlertZoom);
}

} // namespace nexavo
