#pragma once

#include "core/control/RequestEvents.h"
#include "core/enum/Statuses.h"
#include "core/managers/QueuedActions.h"
#include "core/vo/MessageRecords.h"
#include "runtime/events/Singleton.h"
#include "runtime/time/Clock.h"

namespace nexavo {

/// A command that the user has asked for.
struct ActionRequest
{
    int actionId = 0;
    /// The vehicle that was selected when it was asked for.
    Ref<DeviceVO> device;
    int pending = EActionInProcessType::PENDING;
    ActionOptions parametersActions;

    std::optional<Duration> firstSentAt;
    /// A send is in flight or has been answered. Sending again could only run the command twice.
    bool isWithGateway = false;
    /// That send has left the phone; until then it waits for a session.
    bool isOnWire = false;

    /// Its first send was so long ago that it must not go out any more.
    [[nodiscard]] bool isTooOld() const;
};

/// An outgoing message that waits for its final status.
struct PendingMessage
{
    double messageId = NotSet;
    /// The request whose send produced it; its status finishes no other.
    Ref<ActionRequest> request;
};

/// The queue of commands to the vehicle. It sends them one at a time and turns their final statuses into
/// badges and a result line. It owns no timer: VTResultActions drives it.
class ActionManager
{
public:
    /// For how long after its first send a command may be sent again.
    static constexpr Duration ResendLimit = 240s;

    explicit ActionManager(SingletonKey<ActionManager> key = {});
    static ActionManager& instance();

    /// Queues a command for the selected vehicle; without one it does nothing.
    static void addActions(int actionId, ActionOptions options = {});
    [[nodiscard]] static bool isQueued(int actionId, const DeviceVO& vehicle);
    /// The only request that is ever sent; null while the queue is empty.
    [[nodiscard]] static Ref<ActionRequest> head();
    /// Sends the head, unless it is under way. One that is too old to be sent again fails instead.
    static void executeCommandActions();

    /// The send of `request` has been answered with these messages; with none, the command has failed.
    static void addPendingActionMessage(const MessageIds& messages, const Ref<ActionRequest>& request);
    static void sendFaulted(const Ref<ActionRequest>& request, bool lostNetwork);
    /// Applies a final state to a message. There is no status record for a time-out.
    static void updatePendingAction(double messageId, int state, const Ref<OutgoingMsgStatusVO>& status);
    /// Fails the head, whose send has come to nothing, without touching the result line.
    static void updateStatusAddActionArray();

    /// Shows `status` as the badge of a queued action, for the command sent to `vehicle`.
    static void showBadge(int actionId, const DeviceVO& vehicle, const QString& status);
    /// Clears the line and the badges of a batch that has ended.
    static void clearEndedBatch();
    /// Forgets every command and badge.
    static void clearAll();

    /// Keeps the messages that the single-action tracking polls.
    void actionSendSingle(const MessageIds& messages);

    static inline ObservableList<Ref<ActionRequest>> addActionsArray;
    static inline ObservableList<PendingMessage> pendingActionsArray;
    static inline bool _actionExecuting = false;
    static inline MessageIds _outgoingMessagesIdsSingle;
    /// The one line that the queue fills and publishes.
    static inline const Ref<ActionMessagesVO> messagesActions = std::make_shared<ActionMessagesVO>();

private:
    static void executePendingAction(const ActionRequest& request);
    static void publishResult(const ActionRequest& request, const OutgoingMsgStatusVO* status);
    static void dateTimeOut(const DeviceVO& vehicle);
    static void deleteOKorBadStatus();
    static void giveUpUnsent(const Ref<ActionRequest>& request);

    static inline Watcher getlasPos;
    static inline Watcher resendDeadline;
};

} // namespace nexavo
