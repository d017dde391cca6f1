#include "views/forms/maps/VehicleMarker.h"

#include "core/demo/VTDemoFunctions.h"
#include "core/enum/EAction.h"
#include "core/managers/VTResultActionsSingle.h"
#include "core/util/VTStrings.h"
#include "runtime/ui/Labels.h"
#include "views/components/header/ResultStrips.h"
#include "views/forms/maps/ProgressDialog.h"
#include "views/forms/maps/VTMap.h"

namespace nexavo {
namespace {

constexpr int VehicleZoom = 15;
constexpr Duration InfoDelay = 1s;

QString dateOf(const IncomingMessageStatusVO& position)
{
    // The demo's clock has no seconds, so the date reader refuses it; its records show it as it stands.
    if (VTDemoFunctions::isDemoActive() && position.CreateDateStr == VTDemoFunctions::clockText())
        return position.CreateDateStr;
    return DateUtil::GetDate(position.CreateDateStr).value_or(QDateTime()).toString("MM/dd/yy HH:mm");
}

} // namespace

VehicleMarker::VehicleMarker(VTMap& view, ProgressDialog& progress, ResultStrip& results)
    : m_view(view), m_progress(progress), m_results(results)
{
}

void VehicleMarker::awaitPosition(QLatin1StringView eventType)
{
    m_nextPosition =
        EventCentral::getInstance().addEventListener(eventType, [this] { viewMapDevicesCenter(); });
}

void VehicleMarker::viewMapDevicesCenter()
{
    m_nextPosition.reset();
    if (!m_model.mapModel->isthismapsActionsMapsActive)
        return;
    m_progress.removePopUpAction();
    m_results.visible = true;
    if (!m_model._iscoverage)
        reportOutOfCoverage();
    if (!m_model._flagShowScreenFindMe && !m_model._isrunningFindMe)
        m_model._isreviewFindMe = false;

    // The model keeps the last position through a sign-out, and it is not for another account to see.
    const double vehicleId = m_model.localizedVehicleId;
    const bool isForeign = !std::isnan(vehicleId) && !m_model.deviceWithId(vehicleId);
    if (!m_model.lastPosIncomingMessagebyDeviceIdLocalization || isForeign)
        return showWait();
    message = m_model.lastPosIncomingMessagebyDeviceIdLocalization;
    latLng = {message->Latitude, message->Longitude};
    m_model.LastlatLng = latLng;

    Field<bool>& isShowDevice = m_model.mapModel->isShowDevice;
    if (!isShowDevice && m_model._deviceInfoSelectedTempFindMe->Name().isEmpty() &&
        m_model._deviceInfoSelectedTempFollowMe->Name().isEmpty())
        m_model._deviceInfoSelectedTempFindMe->Name = m_model._deviceSelectedGPSTemp;
    isShowDevice = !isShowDevice;

    if (m_model._flagexistAlert != EStatusOperation::WAITING)
        placeMarker();
    m_view.map()->setCentre(latLng, VehicleZoom);

    if (!m_model._isrunningFollowMe) {
        ShowDeviceInformation = true;
        Delay_ClickEvent();
        // After a refusal to interrupt, the first timer only takes up the wait again.
        Delay_ClickEvent();
    }
}

void VehicleMarker::reportOutOfCoverage()
{
    if (m_model._isrunningFindMe || !m_model._flagShowScreenFindMe)
        m_model._isreviewFindMe = true;
    m_model._isrunningFindMe = false;
    // A destination that could not be sent does not end a follow me that is being polled.
    m_model._isrunningFollowMe = m_model.isFollowMe;
    VTResultActionsSingle::failMapBadges();

    const auto line = VTResultActionsSingle::failureLine(EStatusOperation::IsResultActionOutCoverage);
    if (!m_model.lastPosIncomingMessagebyDeviceIdLocalization)
        line->messageDateSingle = QString();
    m_model.actionsResultsSingle = line;
    m_model._iscoverage = true;
}

// Only for a running action, whose end closes the dialog: nothing else is sure to bring a position.
void VehicleMarker::showWait()
{
    awaitPosition();
    if (VTResultActionsSingle::isRunning(EAction::FindMe))
        m_progress.showFindMe();
    else if (VTResultActionsSingle::isRunning(EAction::FollowMe))
        m_progress.showFollowMe();
}

void VehicleMarker::placeMarker()
{
    const Ref<ActionMessagesSingleVO> line = m_model.actionsResultsSingle;
    const bool isCurrent = line && line->resultEnumActionStatus == EStatusOperation::IsResultActionOk;
    infoStyle.textColor = isCurrent ? Qt::black : Qt::red;

    m_view.map()->callout()->isOpen = false;
    m_view.map()->removeOverlay(marker);
    marker = std::make_shared<MapMarker>(latLng);
    marker->name = infoText(isCurrent);
    marker->icon = iconName();
    m_view.map()->addOverlay(marker);
}

QString VehicleMarker::iconName() const
{
    if (m_model._flagexistAlert != EStatusOperation::EXIST)
        return "map/deviceNormalMarkerMap";
    const auto isHigh = [](const Ref<DeviceAlertMobileVO>& alert) {
        return alert->Level == EAlertLevel::HIGH;
    };
    return m_model.tempAlertsSelected->find(isHigh) ? "map/deviceAlertMarkerMap"
                                                    : "map/deviceWarningMarkerMap";
}

QString VehicleMarker::vehicleName() const
{
    const Ref<DeviceVO> vehicle = m_model.deviceWithId(m_model.localizedVehicleId);
    return vehicle ? vehicle->Name() : m_model._deviceSelectedGPSTemp();
}

QString VehicleMarker::infoText(bool isCurrent) const
{
    const QString date = dateOf(*message);
    const QString vehicle = label("mapsContainerAlertsMaps.Device") + ' ' + vehicleName();
    const QString speed =
        label("MapsContainerActionsMaps.Velocidad") + ": " + VTStrings::fromNumber(message->Speed);
    const QString address = ": " + VTStrings::toTitleCase(message->Address) + '.';

    const QStringList lines =
        isCurrent ? QStringList{vehicle, speed, label("mapsContainerAlertsMaps.Date").trimmed() + ' ' + date,
                                label("MapsContainerActionsMaps.ActualPosition") + address}
                  : QStringList{label("MapsContainerActionsMaps.LastReport") + ' ' + date, vehicle, speed,
                                label("MapsContainerActionsMaps.BeforePosition") + address};
    return '\n' + lines.join('\n');
}

void VehicleMarker::Delay_ClickEvent()
{
    m_infoTimers.push_back(Clock::current().after(InfoDelay, [this] {
        m_infoTimers.pop_front();
        CompleteTimer();
    }));
}

void VehicleMarker::CompleteTimer()
{
    if (ShowDeviceInformation && !choseNotCancel && marker)
        Display_Information();
    ShowDeviceInformation = std::exchange(choseNotCancel, false);
    if (ShowDeviceInformation)
        awaitPosition();
}

void VehicleMarker::Display_Information()
{
    m_view.map()->openInfoWindow({.title = marker->name,
                                  .position = marker->position,
                                  .lift = static_cast<double>(marker->size().height()),
                                  .style = infoStyle});
}

} // namespace nexavo
