/*
 * Gives tests two ways to run an action. request fills in the options of a batch action and hands
 * them to ActionManager, while start does what a single action needs: it sets the running flags,
 * announces the start and dispatches the event. Both read the vehicle selected in the model at the
 * time of the call, so a test has to select one first.
 */
#pragma once

#include "core/CoreFixture.h"
#include "core/enum/EAction.h"
#include "core/managers/ActionManager.h"
#include "core/managers/VTResultActionsSingle.h"

namespace nexavo {

/// Asks for actions as the buttons and the map do.
struct EngineFixture : CoreFixture
{
    void request(int actionId, bool enable = true)
    {
        ActionOptions options;
        if (actionId == EAction::ParkingOnce) {
            options = TheftOptionsVO{model.selectedDeviceVO, enable};
        } else if (actionId == EAction::SpeedAlert || actionId == EAction::SpeedAlertOnce) {
            const auto speed = std::make_shared<SpeedingOptionsVO>();
            speed->devices = model.selectedDeviceVO;
            speed->speedAlertActive = enable;
            speed->speedLimit = 72.9;
            options = speed;
        }
        VTResultActions::watchResultLine();
        ActionManager::clearEndedBatch();
        // The badge and the message list are reset before addActions, so that whatever the call
        // writes to them survives.
        badgeOf(actionId) = EStatusAction::StatusWait;
        model.messageActions = std::make_shared<ActionMessagesVO>();
        ActionManager::addActions(actionId, options);
    }

    void start(int actionId)
    {
        const VehicleIds ids{model.selectedDeviceVO->Id};
        VTResultActionsSingle::watchResultLine();
        // Both flags are assigned, not just raised: starting one kind lowers the flag of the
        // other, and a destination lowers both.
        model._isrunningFindMe = actionId == EAction::FindMe;
        model._isrunningFollowMe = actionId == EAction::FollowMe;
        VTResultActionsSingle::announceStart(actionId, *model.selectedDeviceVO);
        if (actionId == EAction::FindMe)
            FindMeEvent(ids).dispatch();
        else if (actionId == EAction::FollowMe)
            FollowMeEvent(ids).dispatch();
        else
            SendPNDNavigationEvent({ids, {{-74.1, 4.6}, "Home", "Usetextasaddress"}}).dispatch();
    }

    // badge is a pointer to member that picks the field of badges for the action. The result of
    // withId is used unchecked, so the id must be one it knows.
    Field<QString>& badgeOf(int actionId) { return badges.*QueuedAction::withId(actionId)->badge; }
    QString singleResult() { return model.actionsResultsSingle->resultEnumActionStatus; }

    /// What the main menu's polls do for the network flag.
    Watcher pollAlerts()
    {
        model.AlertsTimer.start();
        return model.AlertsTimer.tick.watch([] { GetUserPendingAlertsEvent(false).dispatch(); });
    }

    ActionProcessVO& badges = *model._actionsProcess;
};

} // namespace nexavo
