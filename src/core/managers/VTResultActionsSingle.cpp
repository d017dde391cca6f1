/*
 * Runs the actions sent on their own rather than through the queue: find me, follow me and sending
 * a destination. announceStart publishes a busy line, whose watcher starts the timer, and
 * beginSend records which action and vehicle the later steps concern. Ticks then poll, and
 * applyStatus turns a final state into success or failure, unless the timer runs out first and
 * timerActionsComplete gives up. The recorded ids are shared by all these steps, so one action is
 * tracked at a time. A confirmed follow me has its own timer, which keeps asking for the vehicle's
 * position.
 */
#include "core/managers/VTResultActionsSingle.h"

#include "core/control/Shell.h"
#include "core/enum/EAction.h"
#include "core/managers/ActionManager.h"
#include "core/model/Model.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/PopUp.h"

namespace nexavo {
namespace {

// Both are compared for equality with the timer's tick count, so each takes effect on that one
// tick of a run.
constexpr int OfflineGiveUpTick = 4;
constexpr int ResendTick = 30;
/// `LastReport` begins with "Ultimo Reporte:".
constexpr int ReportLabelLength = 15;

struct SingleAction
{
    int id;
    Badge badge;
    const char* textKey;
};

constexpr SingleAction singleActions[] = {
    {EAction::FindMe, &ActionProcessVO::actionFindMe, "mapsContainerActionsMaps.ActionFindMe"},
    {EAction::FollowMe, &ActionProcessVO::actionFollowme, "mapsContainerActionsMaps.ActionFollowMe"},
    {EAction::PNDNavigationCommand, &ActionProcessVO::actionSendGps, "sendRouteFavorite.MessageActionSend"},
};

Ref<ActionMessagesSingleVO> newLine(const QString& text, uint color, int actionId)
{
    auto line = std::make_shared<ActionMessagesSingleVO>();
    line->ofAction = actionId;
    line->messageActionSingle = text;
    line->colorResult = color;
    line->messageStatusSingle = "";
    line->isVisibleActionSingle = true;
    return line;
}

// Only a badge in progress turns to an error; one that already shows a result, or is blank, stays.
void failIfRunning(Field<QString>& badge)
{
    if (badge == EStatusAction::StatusInProgress)
        badge = EStatusAction::StatusError;
}

/// The map stays disabled until the next position is drawn on it.
void closeBusyDialog()
{
    Model& model = Model::instance();
    if (!model._alertDialogActions || !model._alertDialogActions->isPopUp)
        return;
    model._alertDialogActions->remove();
    model._alertDialogActions = nullptr;
    Shell::current().disableMap();
}

void leaveFindMeForReview()
{
    Model& model = Model::instance();
    if (model._isrunningFindMe) {
        model._isrunningFindMe = false;
        model._isreviewFindMe = true;
    }
}

/// A follow me that was never confirmed is not running.
void dropUnconfirmedFollowMe()
{
    Model& model = Model::instance();
    if (!model.isFollowMe)
        model._isrunningFollowMe = false;
}

} // namespace

void VTResultActionsSingle::watchResultLine()
{
    Model& model = Model::instance();
    const auto run = [](Timer& timer, bool running) { running ? timer.restart() : timer.reset(); };
    // A busy line starts the timer anew and any other line stops it. Publishing a line that is not
    // busy therefore ends the polling.
    model._lookActionsSingle =
        model.actionsResultsSingle.watch([&model, run] { run(model.timerCheckActionsSingle, isBusy()); });
    model._lookFollowMe =
        model.isFollowMe.watch([&model, run](bool following) { run(model.timerFollowMeActions, following); });
}

// The id must be in singleActions, as the line is made only on a match. The badges of the other
// two actions are blanked in the same pass.
void VTResultActionsSingle::announceStart(int actionId, const DeviceVO& vehicle)
{
    Model& model = Model::instance();
    // A sign-out may have removed the watchers since the strip installed them.
    watchResultLine();
    Ref<ActionMessagesSingleVO> line;
    for (const SingleAction& action : singleActions) {
        if (action.id == actionId) {
            model._actionsProcess->show(action.badge, vehicle.Id, EStatusAction::StatusInProgress);
            line = newLine(label(action.textKey) + ' ' + vehicle.Name(), ResultColor::Success, actionId);
        } else {
            (*model._actionsProcess).*action.badge = EStatusAction::StatusNULL;
        }
    }

    model._isExecutePND = actionId == EAction::PNDNavigationCommand;
    // A destination can be sent while a follow me goes on, so actionExecuting is left alone here
    // and only an unconfirmed follow me is dropped.
    if (model._isExecutePND)
        dropUnconfirmedFollowMe();
    else
        model.actionExecuting = actionId;
    // Neither the progress nor the failure of an earlier action may be taken for this one's.
    model._messageFindMeExProgress = std::make_shared<GetTrackDeviceActionExProgressVO>();
    model._iscoverage = true;

    // Marked busy before it is published, because the watcher looks at this flag to decide whether
    // the timer runs.
    line->busyIndicatorActionMessageSingle = true;
    line->typeAction = actionId;
    model.actionsResultsSingle = line;
}

Ref<ActionMessagesSingleVO> VTResultActionsSingle::failureLine(const QString& result)
{
    auto line = newLine(label("General.NetworkMobileNoAvailable"), ResultColor::Failure, s_actionId);
    line->messageDateSingle = "";
    line->resultEnumActionStatus = result;
    return line;
}

void VTResultActionsSingle::failMapBadges()
{
    failIfRunning(Model::instance()._actionsProcess->actionFindMe);
    failIfRunning(Model::instance()._actionsProcess->actionFollowme);
}

bool VTResultActionsSingle::isBusy()
{
    const Ref<ActionMessagesSingleVO> line = Model::instance().actionsResultsSingle;
    return line && line->busyIndicatorActionMessageSingle;
}

bool VTResultActionsSingle::isRunning(int actionId)
{
    return isBusy() && Model::instance().actionsResultsSingle->typeAction == actionId;
}

// Ending the previous send first raises the number, so one returned earlier no longer equals
// s_send. With s_send at 4 this returns 5, and the endSend of a later result makes it 6.
int VTResultActionsSingle::beginSend(int actionId, double vehicleId)
{
    Model& model = Model::instance();
    endSend();
    s_actionId = actionId;
    s_vehicleId = vehicleId;
    // Kept apart from s_vehicleId, which the next action overwrites while the following goes on.
    if (actionId == EAction::FollowMe)
        s_followedVehicleId = vehicleId;

    model._isReturnValeInDelegateActionsforActionsSingle = false;
    if (const Ref<DeviceVO> vehicle = model.deviceWithId(vehicleId))
        model._deviceSelectedGPSTemp = vehicle->Name;
    return s_send;
}

void VTResultActionsSingle::endSend()
{
    ++s_send;
    ActionManager::_outgoingMessagesIdsSingle.clear();
}

void VTResultActionsSingle::askPosition()
{
    GetLastPosIncomingMessageByDeviceIdLocalizationEvent(s_vehicleId).dispatch();
}

void VTResultActionsSingle::executeActionFindMeExternal()
{
    FindMeEvent({s_vehicleId}).dispatch();
}

void VTResultActionsSingle::timerActionsSingle()
{
    Model& model = Model::instance();
    const bool answered = model._isReturnValeInDelegateActionsforActionsSingle;
    if (model._isLogOut) {
        clearAfterSignOut();
    } else if (!model._isCoverageNetwork) {
        // Offline and unanswered, the action is given up at tick 4 instead of at the end of the
        // timer. A destination waits for the full time, and so does an answered action.
        if (s_actionId != EAction::PNDNavigationCommand && !answered &&
            model.timerCheckActionsSingle.currentCount() == OfflineGiveUpTick)
            timerActionsComplete();
    } else if (answered) {
        poll();
    } else if (s_actionId == EAction::FindMe && !_flagPassFindMe && !model._executeActionSingleFindMe) {
        // This flag keeps later ticks out of the branch until timerActionsComplete lowers it.
        _flagPassFindMe = true;
        model._executeActionSingleFindMe = true;
    }
}

void VTResultActionsSingle::poll()
{
    const Model& model = Model::instance();
    if (s_actionId == EAction::FindMe) {
        // At tick 30 a find me that is not done is sent again in place of that tick's queries.
        // Otherwise both its progress and its message status are asked for, since applyStatus
        // needs the two.
        if (model.timerCheckActionsSingle.currentCount() == ResendTick &&
            !model._messageFindMeExProgress->IsDone) {
            _flagPassFindMe = true;
            return executeActionFindMeExternal();
        }
        GetTrackDeviceActionExProgressEvent(s_vehicleId).dispatch();
    }
    GetOutgoingMessagesShortSingleEvent(ActionManager::_outgoingMessagesIdsSingle).dispatch();
}

void VTResultActionsSingle::sendRefused()
{
    leaveFindMeForReview();
    fail(EActionInProcessType::ERROR);
}

void VTResultActionsSingle::applyStatus(const OutgoingMsgStatusVO& status)
{
    const Ref<GetTrackDeviceActionExProgressVO> progress = Model::instance()._messageFindMeExProgress;
    const bool isFindMe = s_actionId == EAction::FindMe;
    // For find me a final message status alone is not enough, not even a failure: the action stays
    // open until the progress is done too, and a later status settles it.
    if (status.state() == EActionInProcessType::PENDING || (isFindMe && !progress->IsDone))
        return;

    leaveFindMeForReview();
    // The first 15 characters are the label, so "Ultimo Reporte:10:20" is shown as 10:20. A
    // shorter text gives an empty date.
    if (status.state() == EActionInProcessType::OK)
        succeed(isFindMe ? progress->LastReport().mid(ReportLabelLength) : status.LastStatusUpdateStr());
    else
        fail(status.state());
}

void VTResultActionsSingle::succeed(const QString& date)
{
    Model& model = Model::instance();
    endSend();
    const auto line =
        newLine(model.actionsResultsSingle ? model.actionsResultsSingle->messageActionSingle() : QString(),
                ResultColor::Success, s_actionId);
    line->messageDateSingle = date;
    line->messageStatusSingle = " OK";
    line->resultEnumActionStatus = EStatusOperation::IsResultActionOk;
    model.actionsResultsSingle = line;
    askPosition();

    // Here and not on the map, which the user may have left.
    ActionProcessVO& badges = *model._actionsProcess;
    if (s_actionId == EAction::FindMe) {
        badges.show(&ActionProcessVO::actionFindMe, s_vehicleId, EStatusAction::StatusOk);
    } else if (s_actionId == EAction::FollowMe) {
        badges.actionFindMe = QString();
        badges.show(&ActionProcessVO::actionFollowme, s_vehicleId, EStatusAction::StatusOk);
        // Setting this makes the watcher start the follow timer, which from then on asks for
        // positions on its own.
        model.isFollowMe = true;
        model._isDrawinFollowMe = true;
        askPosition();
    } else {
        badges.show(&ActionProcessVO::actionSendGps, s_vehicleId, EStatusAction::StatusOk);
        model._isExecutePND = false;
        // An open dialog is removed before its handle is replaced, or this handle could no longer
        // close it.
        if (model._alertDialogActions)
            model._alertDialogActions->remove();
        model._alertDialogActions = Shell::current().confirmDestinationSent();
        if (!model.isFollowMe)
            model.actionExecuting = EAction::PNDNavigationCommand;
    }
}

void VTResultActionsSingle::fail(int state)
{
    Model& model = Model::instance();
    endSend();
    const bool canceled = state == EActionInProcessType::CANCELED;
    model.actionsResultsSingle = failureLine(canceled ? EStatusOperation::IsResultActionCanceled
                                                      : EStatusOperation::IsResultActionError);
    failMapBadges();
    failIfRunning(model._actionsProcess->actionSendGps);
    model._isExecutePND = false;
    dropUnconfirmedFollowMe();
    // A cancellation says nothing about coverage, so the flag drops only for other failures.
    if (!canceled)
        model._iscoverage = false;
    askPosition();
}

void VTResultActionsSingle::timerActionsComplete()
{
    // The action may have finished before the timer did; giving up then would overwrite its
    // result.
    if (!isBusy())
        return;
    Model& model = Model::instance();
    endSend();
    dropUnconfirmedFollowMe();
    failMapBadges();
    failIfRunning(model._actionsProcess->actionSendGps);
    model._isExecutePND = false;

    // With neither a network nor an answer, only what the phone already knows can be shown. In the
    // other cases a position is asked for.
    if (!model._isCoverageNetwork && !model._isReturnValeInDelegateActionsforActionsSingle)
        giveUpOffline();
    else
        giveUpOutOfCoverage();

    model._executeActionSingleFindMe = false;
    _flagPassFindMe = false;
    model.timerCheckActionsSingle.reset();
}

void VTResultActionsSingle::giveUpOffline()
{
    Model& model = Model::instance();
    model.actionsResultsSingle = failureLine(EStatusOperation::IsResultActionOutCoverage);
    closeBusyDialog();
    model._iscoverage = true;
    if (model._isExecuteFollowMeTemp)
        model._isrunningFollowMe = false;
    model._isrunningFindMe = false;
    model._isreviewFindMe = false;

    // The last known position may have been fetched for another vehicle.
    const bool isKnown = model.lastKnownVehicleId == s_vehicleId;
    // The vehicle id goes first, so that whoever reacts to the position finds the vehicle it
    // belongs to. If the known position is another vehicle's, null is set rather than a wrong
    // place.
    model.localizedVehicleId = s_vehicleId;
    model.lastPosIncomingMessagebyDeviceIdLocalization =
        isKnown ? copyOf(model._getLastPosIncomingMessagebyDeviceIdforActionsMaps()) : nullptr;
}

void VTResultActionsSingle::giveUpOutOfCoverage()
{
    Model& model = Model::instance();
    askPosition();
    model._iscoverage = false;
    if (!model._flagShowScreenFindMe)
        model._isreviewFindMe = true;
    closeBusyDialog();
    // closeBusyDialog disables the map only if a dialog was open; this call covers the case
    // without one.
    Shell::current().disableMap();
    leaveFindMeForReview();

    const auto line = failureLine(EStatusOperation::IsResultActionOutCoverage);
    line->messageDateSingle = QString();
    model.actionsResultsSingle = line;
}

void VTResultActionsSingle::timerActionsFollowMe()
{
    if (Model::instance()._isLogOut)
        clearAfterSignOut();
    else
        GetLastPosIncomingMessageByDeviceIdLocalizationEvent(s_followedVehicleId).dispatch();
}

void VTResultActionsSingle::timerFollowComplete()
{
    Model& model = Model::instance();
    model.timerFollowMeActions.reset();
    model._isrunningFollowMe = false;
    model.isFollowMe = false;
    model._isExecuteFollowMe = false;
    model._isDrawinFollowMe = false;
}

void VTResultActionsSingle::clearAfterSignOut()
{
    Model& model = Model::instance();
    // The watchers go first, so that the changes below do not set them off. announceStart installs
    // them again.
    model._lookActionsSingle.reset();
    model._lookFollowMe.reset();
    endSend();
    model.timerCheckActionsSingle.reset();
    model.timerFollowMeActions.reset();
    model._isrunningFindMe = false;
    model.isFollowMe = false;
    clearBadges();
}

void VTResultActionsSingle::clearBadges()
{
    for (const SingleAction& action : singleActions)
        Model::instance()._actionsProcess->clear(action.badge);
}

} // namespace nexavo
