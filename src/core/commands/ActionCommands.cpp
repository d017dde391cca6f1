/*
 * Sends vehicle commands of two kinds and passes on how they ended. A queued command ties itself
 * to the head of the action queue and reports message ids or a fault to ActionManager under that
 * request. A single command gets a send number instead, and its answer counts only while that
 * number is current. In the demo an answer can be scheduled locally, and then the delegate is not
 * called.
 */
#include "core/commands/ActionCommands.h"

#include "core/demo/VTDemoFunctions.h"
#include "core/managers/VTResultActionsSingle.h"

namespace nexavo {
namespace {

/// The outgoing messages that the answer to a send names.
MessageIds messagesOf(const Value& rows)
{
    MessageIds messages;
    for (const Value& row : rows.items()) {
        // A row whose id does not read as a number is left out, so the result can be shorter than
        // the answer, or empty.
        if (const double id = row["OutgoingMessageId"].toNumber(); !std::isnan(id))
            messages.append(id);
    }
    return messages;
}

} // namespace

void QueuedActionCommand::send(const std::function<void(const ActionServiceDelegate&)>& operation)
{
    // Kept now because the queue may have moved on when the answer comes, which has to be booked
    // on the request that was sent.
    m_request = ActionManager::head();
    _model._isReturnValueInDelegateActionsforCommandstoCar = false;

    // Capturing this is enough, since answersItself holds a shared reference to the command until
    // the answer has run.
    const auto demoAnswer = [this] {
        acceptedInDemo();
        ActionManager::addPendingActionMessage({VTDemoFunctions::DemoId}, m_request);
    };
    // The order of the two tests matters: answersItself also schedules the answer. A command
    // without a demo answer must not get that far, and goes to the delegate even in the demo.
    if (!hasDemoAnswer() || !answersItself(demoAnswer))
        operation(ActionServiceDelegate(shared_from_this()));
}

void QueuedActionCommand::result(const Value& data)
{
    CommandBase::result(data);
    const MessageIds messages = messagesOf(data);
    // An answer without message ids does not count as accepted, but the queue is still told, with
    // an empty list.
    if (!messages.isEmpty())
        accepted();
    ActionManager::addPendingActionMessage(messages, m_request);
}

// While it waited for the session, the command may have been given up or have grown too old.
bool QueuedActionCommand::maySend() const
{
    // Without a request there is no place in the queue to lose, so the command may go.
    return !m_request || (m_request == ActionManager::head() && !m_request->isTooOld());
}

void QueuedActionCommand::goesOut()
{
    if (m_request)
        m_request->isOnWire = true;
}

void QueuedActionCommand::afterFault(const Fault& info)
{
    ActionManager::sendFaulted(m_request, isLostNetwork(info));
}

void SetSpeedingAlertCommand::acceptedInDemo()
{
    if (const auto alert =
            VTDemoFunctions::incomingsAletsFromDB->items().value(VTDemoFunctions::SpareSpeedAlert)) {
        // Switching the alert on makes the demo's alert unread; switching it off leaves that mark
        // alone. The speed is copied either way.
        if (m_options->speedAlertActive)
            alert->ReadAcknowledgment = false;
        alert->Speed = m_options->speedLimit;
    }
}

void ParkingOnceCommand::execute(const ParkingOnceEvent& event)
{
    // Copied into the command because accepted and acceptedInDemo read it after the event has been
    // dealt with.
    m_options = event.data;
    send([this](const ActionServiceDelegate& service) {
        service.SetParkingOnce({m_options.devices->Id}, m_options.theftAlertActive);
    });
}

void ParkingOnceCommand::accepted()
{
    // Runs only when the gateway's answer names a message. The demo calls acceptedInDemo instead,
    // so this flag is not touched there.
    m_options.devices->TheftAlertActive = m_options.theftAlertActive;
}

void ParkingOnceCommand::acceptedInDemo()
{
    const auto alert =
        VTDemoFunctions::incomingsAletsFromDB->items().value(VTDemoFunctions::SpareParkingAlert);
    if (alert && m_options.theftAlertActive)
        alert->ReadAcknowledgment = false;
}

void SingleActionCommand::send(int actionId, const VehicleIds& vehicles,
                               const std::function<void(const ActionServiceDelegate&)>& operation)
{
    m_actionId = actionId;
    // An empty vehicle list gives NotSet as the vehicle.
    m_send = VTResultActionsSingle::beginSend(actionId, vehicles.value(0, NotSet));

    // Reads the action from the member, because the answer runs after send has returned and its
    // parameters are gone.
    const auto demoAnswer = [this] {
        if (m_actionId == EAction::FindMe) {
            VTDemoFunctions::demoCountIncomings = 0;
            ++VTDemoFunctions::actionNumber;
        }
        handOver({1});
    };
    if (!answersItself(demoAnswer))
        operation(ActionServiceDelegate(shared_from_this()));
}

void SingleActionCommand::result(const Value& data)
{
    CommandBase::result(data);
    // Only the first message is tracked: ids 41 and 42 become just 41, and an empty answer stays
    // empty.
    handOver(messagesOf(data).mid(0, 1));
}

void SingleActionCommand::handOver(const MessageIds& messages)
{
    // An answer to a replaced send is dropped before it can touch the flags of the newer one.
    if (!VTResultActionsSingle::isCurrent(m_send))
        return;
    _model._isReturnValeInDelegateActionsforActionsSingle = true;
    // Any other action ends a running find, while a find leaves the flag as it is.
    if (m_actionId != EAction::FindMe)
        _model._isrunningFindMe = false;
    if (messages.isEmpty())
        VTResultActionsSingle::sendRefused();
    else
        ActionManager::instance().actionSendSingle(messages);
}

void FindMeCommand::execute(const FindMeEvent& event)
{
    // The event can be captured by reference because send calls the operation before it returns or
    // not at all.
    send(EAction::FindMe, event.data,
         [&](const ActionServiceDelegate& service) { service.FindMe(event.data); });
}

void FollowMeCommand::execute(const FollowMeEvent& event)
{
    send(EAction::FollowMe, event.data,
         [&](const ActionServiceDelegate& service) { service.FollowMe(event.data); });
}

void SendPNDNavigationCommand::execute(const SendPNDNavigationEvent& event)
{
    const SendPNDNavigationOptionsVO& options = event.data;
    send(EAction::PNDNavigationCommand, options.deviceIds, [&](const ActionServiceDelegate& service) {
        service.SendPNDNavigationCommand(options.deviceIds, options.pndNavigation, options.reference);
    });
}

} // namespace nexavo
