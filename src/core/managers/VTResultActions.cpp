/*
 * Runs the command queue from timer signals. On a tick it polls the statuses of pending messages
 * or, while no send has been answered, has the head sent; when the timer completes, it fails the
 * first message still waiting. attachActionTimers also connects the timers of the single actions,
 * and clears both engines at sign-in.
 */
#include "core/managers/VTResultActions.h"

#include "core/managers/ActionManager.h"
#include "core/managers/VTResultActionsSingle.h"
#include "core/model/Model.h"

namespace nexavo {

void VTResultActions::watchResultLine()
{
    Model& model = Model::instance();
    model._lookActions = model.messageActions.watch([&timer = model.timerCheckActions] {
        // A running timer is left alone, since a restart would put off the time-out of messages
        // already waiting.
        if (!timer.running())
            timer.restart();
    });
}

void VTResultActions::timerActions()
{
    Model& model = Model::instance();
    // Sign-out is tested first, so that no poll or send goes out for a user who has left.
    if (model._isLogOut) {
        clearAfterSignOut();
    } else if (ActionManager::addActionsArray.isEmpty()) {
        model.timerCheckActions.reset();
        pendingOutogingMessageIndex.clear();
        model._isEndActions = true;
    } else if (model._isReturnValueInDelegateActionsforCommandstoCar) {
        indexPendingMessages();
        GetOutgoingMessagesShortEvent(pendingOutogingMessageIndex).dispatch();
    } else if (model._isCoverageNetwork) {
        ActionManager::executeCommandActions();
        model.timerCheckActions.restart();
    } else {
        ActionManager::_actionExecuting = false;
    }
}

void VTResultActions::timerActionsComplete()
{
    Model& model = Model::instance();
    const bool online = model._isCoverageNetwork;
    indexPendingMessages();
    // Taken before the failure below, which removes messages from the pending list; the last query
    // still asks for the one that timed out.
    const MessageIds asked = pendingOutogingMessageIndex;

    // One expiry fails only the request of the oldest message. The rest get another full period,
    // as the timer restarts while the queue holds anything. Online with nothing pending, no
    // command fails here.
    if (!asked.isEmpty())
        ActionManager::updatePendingAction(asked.first(), EActionInProcessType::ERROR, nullptr);
    else if (!online)
        ActionManager::updateStatusAddActionArray();

    // Tested after the failure, which may have emptied the queue.
    if (ActionManager::addActionsArray.isEmpty())
        model.timerCheckActions.reset();
    else
        model.timerCheckActions.restart();
    if (online && !asked.isEmpty())
        GetOutgoingMessagesShortEvent(asked).dispatch();
}

void VTResultActions::clearAfterSignOut()
{
    Model& model = Model::instance();
    model._lookActions.reset();
    model.timerCheckActions.reset();
    pendingOutogingMessageIndex.clear();
    ActionManager::clearAll();
    VTResultActionsSingle::clearBadges();
}

void VTResultActions::indexPendingMessages()
{
    pendingOutogingMessageIndex.clear();
    for (const PendingMessage& message : ActionManager::pendingActionsArray)
        pendingOutogingMessageIndex.append(message.messageId);
}

Watchers attachActionTimers()
{
    Model& model = Model::instance();
    Watchers attached;
    attached += model.timerCheckActions.tick.watch(VTResultActions::timerActions);
    attached += model.timerCheckActions.complete.watch(VTResultActions::timerActionsComplete);
    attached += model.timerCheckActionsSingle.tick.watch(VTResultActionsSingle::timerActionsSingle);
    attached += model.timerCheckActionsSingle.complete.watch(VTResultActionsSingle::timerActionsComplete);
    attached += model.timerFollowMeActions.tick.watch(VTResultActionsSingle::timerActionsFollowMe);
    attached += model.timerFollowMeActions.complete.watch(VTResultActionsSingle::timerFollowComplete);

    // A sign-in can come before the tick that would have seen the sign-out; it must not inherit any command.
    attached += model._isLogOut.watch([](bool signedOut) {
        if (signedOut)
            return;
        VTResultActions::clearAfterSignOut();
        VTResultActionsSingle::clearAfterSignOut();
    });
    return attached;
}

} // namespace nexavo
