#pragma once

#include "core/vo/MessageRecords.h"
#include "core/vo/ResultRecords.h"
#include "core/vo/VehicleRecords.h"

namespace nexavo {

/// Follows a single action (find me, follow me, send to navigation) from its send to its result line, and
/// then the fifteen minutes of a follow me. Everything it asks is about the vehicle for which the action was
/// started.
class VTResultActionsSingle
{
public:
    /// From now until a sign-out, a busy line runs the polling timer and `isFollowMe` the follow-me timer.
    static void watchResultLine();

    /// Shows the action as running, in its badge and in a busy line. The caller then dispatches its request.
    static void announceStart(int actionId, const DeviceVO& vehicle);
    /// The red line of the last action sent, failed with the given `IsResultAction...` text.
    static Ref<ActionMessagesSingleVO> failureLine(const QString& result);
    /// Turns the badges of find me and follow me from running to failed.
    static void failMapBadges();
    [[nodiscard]] static bool isBusy();
    /// Whether the busy line is that of this `EAction`.
    [[nodiscard]] static bool isRunning(int actionId);

    /// Numbers a send. It is current until its action ends or another send is made.
    static int beginSend(int actionId, double vehicleId);
    [[nodiscard]] static int currentSend() { return s_send; }
    [[nodiscard]] static bool isCurrent(int send) { return send == s_send; }
    /// The gateway has answered the current send without a message.
    static void sendRefused();
    /// Applies the status of the current send's message.
    static void applyStatus(const OutgoingMsgStatusVO& status);

    /// The vehicle of the last send.
    [[nodiscard]] static double vehicleId() { return s_vehicleId; }
    [[nodiscard]] static double followedVehicleId() { return s_followedVehicleId; }
    /// Sends the running find me once more, and changes nothing else.
    static void executeActionFindMeExternal();

    static void timerActionsSingle();
    static void timerActionsComplete();
    static void timerActionsFollowMe();
    static void timerFollowComplete();
    static void clearAfterSignOut();
    static void clearBadges();

private:
    static void poll();
    static void succeed(const QString& date);
    static void fail(int state);
    static void giveUpOffline();
    static void giveUpOutOfCoverage();
    static void endSend();
    static void askPosition();

    static inline int s_send = 0;
    static inline int s_actionId = 0;
    static inline double s_vehicleId = NotSet;
    static inline double s_followedVehicleId = NotSet;
    /// Find me has been run again or sent again since the last time-out.
    static inline bool _flagPassFindMe = false;
};

} // namespace nexavo
