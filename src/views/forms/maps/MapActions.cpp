#include "views/forms/maps/MapActions.h"

#include "core/control/RequestEvents.h"
#include "core/control/Shell.h"
#include "core/enum/EAction.h"
#include "core/managers/VTResultActionsSingle.h"
#include "runtime/ui/Labels.h"
#include "views/components/ToastVM/Toast.h"
#include "views/components/header/ResultStrips.h"
#include "views/forms/maps/VTMap.h"

namespace nexavo {
namespace {

using Engine = VTResultActionsSingle;

bool isLocating()
{
    return Engine::isRunning(EAction::FindMe) || Engine::isRunning(EAction::FollowMe);
}

} // namespace

MapActions::MapActions(VTMap& view, ResultStrip& results)
    : m_results(results), m_progress(view), m_marker(view, m_progress, results), m_trail(*view.map()),
      m_awaitsResult(isLocating())
{
    const auto subscribe = [this](QLatin1StringView type, void (MapActions::*handler)()) {
        m_subscriptions += EventCentral::getInstance().addEventListener(type, std::bind(handler, this));
    };
    subscribe(ProjectEvent::ACTION_followmeWatch_CHANGED, &MapActions::drawPointFollowMe);
    subscribe(ProjectEvent::ACTION_checkResult_CHANGED, &MapActions::functionResult);
    subscribe(ProjectEvent::ACTION_TimerfollowmeWatch_CHANGED, &MapActions::timerFunctionFollowMe);
}

void MapActions::enter()
{
    // A find me that another action has replaced before its end is not running.
    m_model._isrunningFindMe = Engine::isRunning(EAction::FindMe);
    if (m_model._isExecuteFollowMeTemp) {
        enterForFollowMe();
    } else if (m_model.FindMeAction) {
        enterForFindMe();
    } else {
        m_progress.removePopUpAction();
        Toast::notice("mapsContainerActionsMaps.noSupportAction");
    }
}

void MapActions::enterForFollowMe()
{
    m_marker.ShowDeviceInformation = !m_model._isrunningFollowMe && m_model._isreviewFindMe;
    if (m_model._isreviewFindMe) {
        m_marker.viewMapDevicesCenter();
        m_model._isreviewFindMe = false;
    } else if (m_model._isrunningFollowMe) {
        m_progress.removePopUpAction();
    } else {
        mapFollowMe();
    }

    if (m_model.isFollowMe) {
        m_marker.ShowDeviceInformation = false;
        m_model._isreviewFindMe = true;
        drawPointFollowMe();
    }
}

void MapActions::enterForFindMe()
{
    m_results.visible = false;
    if (m_model._isrunningFollowMe)
        return mapFindMe();

    const QString sought = m_model._deviceInfoSelectedTempFindMe->Name;
    const bool isRunning = m_model._isrunningFindMe;
    const Ref<ActionMessagesSingleVO> line = m_model.actionsResultsSingle;
    if (!sought.isEmpty() && m_model.selectedDeviceVO && sought == m_model.selectedDeviceVO->Name()) {
        if (m_model._isSameVehicle)
            m_marker.viewMapDevicesCenter();
        else if (isRunning)
            m_progress.showFindMe();
        else if (m_model._isreviewFindMe)
            reviewFindMe();
        else
            mapFindMe();
    } else if (!sought.isEmpty() && m_model._isreviewFindMe) {
        reviewFindMe();
        m_model._isreviewFindMe = false;
    } else if (!sought.isEmpty() && line && !line->messageActionSingle().isEmpty()) {
        ask(label("mapsContainerActionsMaps.ActionFindMe"), line->messageActionSingle,
            &MapActions::closeHandlerFindMeChangeVehicle);
    } else if (m_model._isreviewFindMe) {
        m_marker.viewMapDevicesCenter();
        m_model._isreviewFindMe = m_model.isFollowMe || (m_model._isreviewFindMe && m_model._isrunningFindMe);
        if (m_model.isFollowMe)
            drawPointFollowMe();
    } else if (!isRunning) {
        mapFindMe();
    }
}

void MapActions::reviewFindMe()
{
    m_marker.viewMapDevicesCenter();
    m_model._deviceInfoSelectedTempFindMe = std::make_shared<DeviceVO>();
}

void MapActions::mapCenterDevice()
{
    if (!m_model.selectedDeviceVO)
        return askForVehicle();
    m_marker.viewMapDevicesCenter();
    m_model._flagShowScreenFindMe = true;
}

void MapActions::askForVehicle()
{
    _alertDialog.show(EAlertDialogType::ALERTDIALOG_OK, label("Main.Nexavo"), label("Header.ChooseDevice"));
}

QString MapActions::runningAction() const
{
    if (Engine::isBusy())
        return m_model.actionsResultsSingle->messageActionSingle;
    if (m_model._actionsProcess->actionFollowme == EStatusAction::StatusInProgress ||
        m_model._isDrawinFollowMe)
        return label("mapsContainerActionsMaps.ActionFollowMe") + ' ' +
               m_model._deviceInfoSelectedTempFollowMe->Name();
    return {};
}

void MapActions::ask(const QString& header, const QString& running, Answer answer)
{
    const QString question = label("mapsContainerActionsMaps.Question1") + running + ' ' +
                             label("mapsContainerActionsMaps.Question2");
    _alertDialog.show(
        EAlertDialogType::ALERTDIALOG_YESNO, header, question,
        [this, answer](const QString& result) { (this->*answer)(result == EStatusOperation::BUTTONYES); });
}

void MapActions::mapFindMe()
{
    if (const QString running = runningAction(); !running.isEmpty())
        return ask(label("mapsContainerActionsMaps.ActionFindMe"), running, &MapActions::closeHandlerFindMe);
    findmeActionExecute(m_model.selectedDeviceVO);
}

void MapActions::closeHandlerFindMe(bool yes)
{
    if (yes)
        return replaceWithFindMe(m_model.selectedDeviceVO);
    m_marker.ShowDeviceInformation = false;
    m_marker.choseNotCancel = true;
    if (m_model.isFollowMe)
        drawPointFollowMe();
    mapCenterDevice();
}

void MapActions::closeHandlerFindMeChangeVehicle(bool yes)
{
    if (yes)
        return replaceWithFindMe(m_model.selectedDeviceVO);
    if (m_model.isFollowMe) {
        m_model._isreviewFindMe = true;
        drawPointFollowMe();
    }
    if (m_model._isrunningFindMe)
        m_progress.showFindMe();
}

// The engine asks for this when the send is still unanswered. The user may have chosen another vehicle since.
void MapActions::functionResult()
{
    if (m_model._executeActionSingleFindMe && Engine::isRunning(EAction::FindMe))
        replaceWithFindMe(m_model.deviceWithId(Engine::vehicleId()));
}

void MapActions::replaceWithFindMe(const Ref<DeviceVO>& vehicle)
{
    m_model._isExecuteFollowMe = false;
    m_model._isExecuteFollowMeTemp = false;
    findmeActionExecute(vehicle);
}

void MapActions::findmeActionExecute(Ref<DeviceVO> vehicle)
{
    if (!vehicle)
        return;
    m_model._deviceInfoSelectedTempFindMe = vehicle;
    m_model.isFindme = true;
    m_model._isreviewFindMe = false;
    m_model._isrunningFindMe = true;
    m_model._isrunningFollowMe = false;
    endFollowMe();

    m_marker.ShowDeviceInformation = true;
    m_marker.awaitPosition();
    m_progress.showFindMe();
    Engine::announceStart(EAction::FindMe, *vehicle);
    m_results.visible = false;
    FindMeEvent({vehicle->Id}).dispatch();
    Shell::current().trackAction("FINDME", "FindMeAction");
}

void MapActions::mapFollowMe()
{
    // The screen also comes here on its way back from the vehicle picker, with whichever vehicle.
    if (m_model.selectedDeviceVO && !m_model.FollowMeAction)
        return Toast::notice("mapsContainerActionsMaps.noSupportAction");
    if (const QString running = runningAction(); !running.isEmpty())
        return ask(label("mapsContainerActionsMaps.ActionFollowMe"), running,
                   &MapActions::closeHandlerFollowMe);
    followmeActionExecute();
}

void MapActions::closeHandlerFollowMe(bool yes)
{
    if (!yes)
        return;
    m_marker.ShowDeviceInformation = false;
    m_model._isExecuteFollowMe = true;
    followmeActionExecute();
}

void MapActions::followmeActionExecute()
{
    m_marker.awaitPosition();
    const Ref<DeviceVO> vehicle = m_model.selectedDeviceVO;
    if (!vehicle)
        return;
    m_model._deviceInfoSelectedTempFollowMe = vehicle;
    m_model.isFindme = false;
    m_model._isreviewFindMe = true;
    m_model._isrunningFollowMe = true;
    // So that the new one has its full fifteen minutes, and none before it is confirmed.
    endFollowMe();

    Engine::announceStart(EAction::FollowMe, *vehicle);
    FollowMeEvent({vehicle->Id}).dispatch();
    m_progress.showFollowMe();
}

void MapActions::endFollowMe()
{
    m_trail.clear();
    m_model.isFollowMe = false;
    m_model._isDrawinFollowMe = false;
    m_model.tempArrayFollowMe = PositionList::make();
}

void MapActions::drawPointFollowMe()
{
    m_trail.draw(*m_model.tempArrayFollowMe);
    if (!m_model.selectedDeviceVO)
        return askForVehicle();
    GetLastPosIncomingMessageByDeviceIdLocalizationEvent(Engine::followedVehicleId()).dispatch();
    m_marker.awaitPosition(ProjectEvent::ACTION_incominglastWatcher_CHANGED);
}

// However an action ends, and whether or not a position follows, the dialog goes and the outcome can be read.
void MapActions::timerFunctionFollowMe()
{
    const bool wasAwaited = std::exchange(m_awaitsResult, isLocating());
    if (m_awaitsResult)
        return;
    m_progress.removePopUpAction();
    m_results.visible = true;
    if (wasAwaited)
        m_marker.awaitPosition();
}

} // namespace nexavo
