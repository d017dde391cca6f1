/*
 * Sends the user's commands to the vehicle one at a time and reports how they ended. A command
 * enters at the tail of addActionsArray, and executeCommandActions dispatches the one at the head.
 * The answer comes back through addPendingActionMessage or sendFaulted, and the final state
 * through updatePendingAction or updateStatusAddActionArray. These last two end in
 * deleteOKorBadStatus, which drops the finished head and sends the next. Batch flags on the Model
 * gather over the whole queue and are settled once it is empty.
 */
#include "core/managers/ActionManager.h"

#include "core/enum/EAction.h"
#include "core/model/Model.h"
#include "runtime/ui/Labels.h"

namespace nexavo {
namespace {

Field<QString>& badgeOf(const ActionRequest& request)
{
    return (*Model::instance()._actionsProcess).*QueuedAction::withId(request.actionId)->badge;
}

void showBadgeOf(const ActionRequest& request, const QString& status)
{
    ActionManager::showBadge(request.actionId, *request.device, status);
}

/// Cleared first, so that watchers hear of a result that equals the one before.
void showFinalBadge(const ActionRequest& request)
{
    badgeOf(request) = QString();
    showBadgeOf(request, request.pending == EActionInProcessType::OK ? EStatusAction::StatusOk
                                                                     : EStatusAction::StatusError);
}

/// Doors unlock has a button of its own on the main menu, and so stays out of the badge of the batch.
bool countsForBatch(const ActionRequest& request)
{
    return request.actionId != EAction::DoorsUnlock;
}

/// Commands of one kind share a badge, so the success of one must not pass for that of another that waits.
void showWaitingTwin(const ActionRequest& finished)
{
    const auto isTwin = [&](const Ref<ActionRequest>& other) { return other->actionId == finished.actionId; };
    if (finished.pending != EActionInProcessType::OK)
        return;
    if (const Ref<ActionRequest> twin = ActionManager::addActionsArray.find(isTwin))
        showBadgeOf(*twin, EStatusAction::StatusWait);
}

void clearBadges()
{
    ActionProcessVO& badges = *Model::instance()._actionsProcess;
    for (const QueuedAction& action : QueuedAction::all())
        badges.clear(action.badge);
    badges.clear(&ActionProcessVO::actionCommandsToCar);
}

// Settles the batch's badge once the queue has emptied. An error outweighs the successes: with two
// commands done and one failed it shows StatusError. A batch of nothing but successful door
// unlocks has neither flag set and leaves the badge as it is. Both flags are lowered for the next
// batch.
void endBatch()
{
    Model& model = Model::instance();
    model._isEndActions = true;
    if (model._ErrorExist)
        model._actionsProcess->actionCommandsToCar = EStatusAction::StatusError;
    else if (model._MoreThanOpenedDoors)
        model._actionsProcess->actionCommandsToCar = EStatusAction::StatusOk;
    model._ErrorExist = false;
    model._MoreThanOpenedDoors = false;
}

} // namespace

bool ActionRequest::isTooOld() const
{
    // A request that was never sent has no age and is not too old. The limit itself counts as too
    // old: first sent at 100 s, it may go out again at 339 s but not at 340 s.
    return firstSentAt && Clock::current().elapsed() - *firstSentAt >= ActionManager::ResendLimit;
}

ActionManager::ActionManager(SingletonKey<ActionManager> key)
{
    key.require("could not create instance because object ins singletone");
}

ActionManager& ActionManager::instance()
{
    static ActionManager manager(SingletonKey<ActionManager>::grant());
    return manager;
}

void ActionManager::addActions(int actionId, ActionOptions options)
{
    const Ref<DeviceVO> vehicle = Model::instance().selectedDeviceVO;
    // Later steps use the device and the action's table row without a check, so a request lacking
    // either must not enter the queue.
    if (!vehicle || !QueuedAction::withId(actionId))
        return;
    const auto request = std::make_shared<ActionRequest>(
        ActionRequest{.actionId = actionId, .device = vehicle, .parametersActions = std::move(options)});
    // The batch's badge shows for every vehicle that has a command in it.
    if (countsForBatch(*request))
        Model::instance()._actionsProcess->addVehicle(&ActionProcessVO::actionCommandsToCar, vehicle->Id);
    addActionsArray.append(request);
    // The result line has normally started it, but a command that nothing polls would never end.
    Model::instance().timerCheckActions.start();
    executeCommandActions();
}

bool ActionManager::isQueued(int actionId, const DeviceVO& vehicle)
{
    return std::ranges::any_of(addActionsArray, [&](const Ref<ActionRequest>& request) {
        return request->actionId == actionId && request->device->Id == vehicle.Id;
    });
}

Ref<ActionRequest> ActionManager::head()
{
    return addActionsArray.items().value(0);
}

void ActionManager::executeCommandActions()
{
    const Ref<ActionRequest> request = head();
    // The two flags guard separately: the timer releases _actionExecuting while there is no
    // network, and isWithGateway then still keeps a head whose send is unanswered from going out
    // twice.
    if (!request || _actionExecuting || request->isWithGateway)
        return;
    if (request->isTooOld())
        return updateStatusAddActionArray();

    if (countsForBatch(*request)) {
        Model::instance()._actionsProcess->actionCommandsToCar = EStatusAction::StatusInProgress;
        Model::instance()._MoreThanOpenedDoors = true;
    }
    _actionExecuting = true;
    request->isWithGateway = true;
    request->isOnWire = false;
    // A repeated send keeps the first time and the first deadline, so the limit is counted from
    // the first attempt. The weak reference lets the deadline outlive the request, and
    // giveUpUnsent then gets null.
    if (!request->firstSentAt) {
        request->firstSentAt = Clock::current().elapsed();
        resendDeadline = Clock::current().after(
            ResendLimit, [weak = std::weak_ptr(request)] { giveUpUnsent(weak.lock()); });
    }
    executePendingAction(*request);
    QueuedAction::withId(request->actionId)->dispatch(*request->device, request->parametersActions);
}

void ActionManager::executePendingAction(const ActionRequest& request)
{
    showBadgeOf(request, EStatusAction::StatusInProgress);
}

void ActionManager::addPendingActionMessage(const MessageIds& messages, const Ref<ActionRequest>& request)
{
    // An answer can come after the request has timed out or the queue was cleared; it then matches
    // no head and must not touch the command that took its place.
    if (!request || request != head())
        return;
    Model::instance()._isReturnValueInDelegateActionsforCommandstoCar = true;
    // An answer, the demo's too, means that the send has left.
    request->isOnWire = true;
    if (messages.isEmpty())
        return updateStatusAddActionArray();
    for (const double messageId : messages)
        pendingActionsArray.append({messageId, request});
    executePendingAction(*request);
}

void ActionManager::sendFaulted(const Ref<ActionRequest>& request, bool lostNetwork)
{
    if (!request || request != head())
        return;
    // Only a lost network within the limit allows another try. The request then stays at the head
    // with its first send time, and a later executeCommandActions can send it again.
    if (!lostNetwork || request->isTooOld())
        return updateStatusAddActionArray();
    request->isWithGateway = false;
    request->isOnWire = false;
    _actionExecuting = false;
}

// A send that still waits for a session when the command grows too old will never go out: the command has
// failed, which says nothing of the network. One that has gone out is left to its answer.
void ActionManager::giveUpUnsent(const Ref<ActionRequest>& request)
{
    if (request && request == head() && request->isWithGateway && !request->isOnWire)
        updateStatusAddActionArray();
}

// An id that is not pending changes no request, but the queue is still swept and moved on. The
// badge and the line come before the sweep, since the sweep may give a shared badge to the next
// command of that kind.
void ActionManager::updatePendingAction(double messageId, int state, const Ref<OutgoingMsgStatusVO>& status)
{
    const auto isMeant = [&](const PendingMessage& message) { return message.messageId == messageId; };
    if (const Ref<ActionRequest> request = pendingActionsArray.find(isMeant).request) {
        request->pending = state;
        if (countsForBatch(*request) && state != EActionInProcessType::OK)
            Model::instance()._ErrorExist = true;
        showFinalBadge(*request);
        publishResult(*request, status.get());
    }
    deleteOKorBadStatus();
}

void ActionManager::publishResult(const ActionRequest& request, const OutgoingMsgStatusVO* status)
{
    ActionMessagesVO& line = *messagesActions;
    // A position still awaited for an earlier time-out would otherwise overwrite the date of this
    // result, as both use the one line.
    getlasPos.reset();
    if (status) {
        line.messageAction =
            QueuedAction::withId(request.actionId)->resultText(request.pending, request.parametersActions) +
            request.device->Name();
        line.messageDate = status->LastStatusUpdateStr;
        line.busyIndicatorActionMessage = false;
    } else {
        line.messageAction = label("General.VehicleOutCoverage") + request.device->Name();
        dateTimeOut(*request.device);
    }
    line.colorResult =
        request.pending == EActionInProcessType::OK ? ResultColor::Success : ResultColor::Failure;
    line.isVisibleAction = true;
    Model::instance().messageActions = messagesActions;
}

// The line of a time-out is dated with the vehicle's last report, or says why that cannot be had.
void ActionManager::dateTimeOut(const DeviceVO& vehicle)
{
    Model& model = Model::instance();
    if (!model._isCoverageNetwork && model._isReturnValueInDelegateActionsforCommandstoCar) {
        messagesActions->messageDate = label("Login.Toast.NoNetworkConnection");
        return;
    }
    // Watched before the request goes out, so that an immediate reply is not missed. The first
    // change ends the watch, even a null one, so later positions leave the date alone.
    getlasPos =
        model.lastPosIncomingMessagesbyDeviceId.watch([](const Ref<IncomingMessageStatusVO>& position) {
            if (position)
                messagesActions->messageDate = position->CreateDateStr;
            getlasPos.reset();
        });
    GetLastPosIncomingMessageByDeviceIdEvent(vehicle.Id).dispatch();
}

void ActionManager::updateStatusAddActionArray()
{
    const Ref<ActionRequest> request = head();
    if (!request)
        return;
    request->pending = EActionInProcessType::ERROR;
    // It fails the batch whichever command it was, so the batch's badge shows for its vehicle too.
    Model::instance()._ErrorExist = true;
    Model::instance()._actionsProcess->addVehicle(&ActionProcessVO::actionCommandsToCar, request->device->Id);
    showFinalBadge(*request);
    deleteOKorBadStatus();
}

void ActionManager::deleteOKorBadStatus()
{
    // A request that is no longer PENDING takes all its messages with it, so a second message of a
    // finished command cannot finish anything again.
    pendingActionsArray.removeIf([](const PendingMessage& message) {
        return message.request->pending != EActionInProcessType::PENDING;
    });
    if (head() && head()->pending != EActionInProcessType::PENDING) {
        _actionExecuting = false;
        // Held here because the removal may drop the last reference. The twin is looked for after
        // the removal, or the finished request would be found as its own twin.
        const Ref<ActionRequest> finished = head();
        addActionsArray.removeAt(0);
        showWaitingTwin(*finished);
        if (addActionsArray.isEmpty())
            endBatch();
    }
    executeCommandActions();
}

void ActionManager::showBadge(int actionId, const DeviceVO& vehicle, const QString& status)
{
    Model::instance()._actionsProcess->show(QueuedAction::withId(actionId)->badge, vehicle.Id, status);
}

void ActionManager::clearEndedBatch()
{
    Model& model = Model::instance();
    if (!model._isEndActions)
        return;
    if (model.messageActions) {
        model.messageActions->messageAction = QString();
        model.messageActions->messageDate = QString();
    }
    // A late position would write a date back onto the emptied line.
    getlasPos.reset();
    clearBadges();
    model._isEndActions = false;
}

// With the queue empty, answers still under way match no head and are ignored. The batch counts as
// ended, so nothing is left for endBatch to settle.
void ActionManager::clearAll()
{
    Model& model = Model::instance();
    addActionsArray.clear();
    pendingActionsArray.clear();
    _actionExecuting = false;
    getlasPos.reset();
    resendDeadline.reset();
    model._isEndActions = true;
    model._ErrorExist = false;
    model._MoreThanOpenedDoors = false;
    clearBadges();
}

void ActionManager::actionSendSingle(const MessageIds& messages)
{
    _outgoingMessagesIdsSingle = messages;
}

} // namespace nexavo
