/*
 * Declares the commands that act on vehicles, in two families. For the queued ones the base class
 * fixes how results, faults and sending are handled, and subclasses add the operation, the demo
 * behaviour and what to store on success. For the single ones a subclass supplies the action and
 * the operation, and the base decides whether the answer still counts. Templates take the
 * delegate's method as a parameter, which saves a class body for each operation.
 */
#pragma once

#include "core/commands/CommandBase.h"
#include "core/enum/EAction.h"
#include "core/managers/ActionManager.h"

namespace nexavo {

/// Sends the head of the action queue and tells the queue how the send ended.
class QueuedActionCommand : public CommandBase
{
public:
    // Final, so that no subclass can leave out the report to the queue; subclasses react in
    // accepted instead.
    void result(const Value& data) final;
    [[nodiscard]] bool maySend() const final;
    void goesOut() final;

protected:
    /// Calls `operation`, unless this is the demo and the command has a demo answer.
    void send(const std::function<void(const ActionServiceDelegate&)>& operation);

    // When false, the command goes to the delegate even in the demo.
    [[nodiscard]] virtual bool hasDemoAnswer() const { return true; }
    /// The gateway has taken the command.
    virtual void accepted() {}
    // Called in place of accepted, not in addition to it.
    virtual void acceptedInDemo() {}

private:
    void afterFault(const Fault& info) final;

    // Null until send has run; maySend and goesOut both allow for that.
    Ref<ActionRequest> m_request;
};

/// A queued command that needs nothing but the vehicle.
template <void (ActionServiceDelegate::*Operation)(const VehicleIds&) const>
class PlainActionCommand : public QueuedActionCommand
{
public:
    void execute(const auto& event)
    {
        // References to the local event are enough, as send does not keep the operation.
        send([&](const ActionServiceDelegate& service) { (service.*Operation)(event.data); });
    }
};

using SendDoorsUnlockCommand = PlainActionCommand<&ActionServiceDelegate::SendDoorsUnlock>;
using SendDoorsLockCommand = PlainActionCommand<&ActionServiceDelegate::SendDoorsLock>;
using SendHornAndBlinkersCommand = PlainActionCommand<&ActionServiceDelegate::SendHornAndBlinkers>;
using RemoteDisarmCommand = PlainActionCommand<&ActionServiceDelegate::RemoteDisarm>;

class SendHornCommand : public PlainActionCommand<&ActionServiceDelegate::SendHorn>
{
    [[nodiscard]] bool hasDemoAnswer() const override { return false; }
};

// The template argument alone decides which speed alert is set; the options and the update of the
// vehicle are the same for both.
template <void (ActionServiceDelegate::*Operation)(const VehicleIds&, double, bool) const>
class SpeedCommand : public QueuedActionCommand
{
public:
    void execute(const auto& event)
    {
        // Shares the options object with the event. A change made to it before the answer arrives
        // would end up in the vehicle.
        m_options = event.data;
        send([this](const ActionServiceDelegate& service) {
            (service.*Operation)({m_options->devices->Id}, m_options->speedLimit,
                                 m_options->speedAlertActive);
        });
    }

protected:
    Ref<SpeedingOptionsVO> m_options;

private:
    void accepted() override
    {
        // The vehicle gets the new values only once the gateway has taken them, so a failed send
        // leaves the old ones in place.
        m_options->devices->SpeedAlertActive = m_options->speedAlertActive;
        m_options->devices->SpeedLimit = m_options->speedLimit;
    }
};

class SetSpeedingAlertCommand : public SpeedCommand<&ActionServiceDelegate::SetSpeedingAlert>
{
    void acceptedInDemo() override;
};

class SpeedingOnceCommand : public SpeedCommand<&ActionServiceDelegate::SetSpeedAlertOnce>
{
    [[nodiscard]] bool hasDemoAnswer() const override { return false; }
};

class ParkingOnceCommand : public QueuedActionCommand
{
public:
    void execute(const ParkingOnceEvent& event);

private:
    void accepted() override;
    void acceptedInDemo() override;

    // Held by value, unlike the shared options of SpeedCommand, so a later change to the event's
    // alert setting has no effect here.
    TheftOptionsVO m_options;
};

/// Sends a single action and hands its outgoing message to the tracking, unless another has replaced it.
class SingleActionCommand : public CommandBase
{
public:
    void result(const Value& data) final;

protected:
    void send(int actionId, const VehicleIds& vehicles,
              const std::function<void(const ActionServiceDelegate&)>& operation);

private:
    void handOver(const MessageIds& messages);

    int m_actionId = 0;
    // What beginSend returned. handOver checks it with isCurrent to tell a late answer from the
    // one that is awaited.
    int m_send = 0;
};

// Its action id has two special effects in the base class: it resets the demo's counter of
// incoming messages, and it leaves the running-find flag alone.
class FindMeCommand : public SingleActionCommand
{
public:
    void execute(const FindMeEvent& event);
};

class FollowMeCommand : public SingleActionCommand
{
public:
    void execute(const FollowMeEvent& event);
};

class SendPNDNavigationCommand : public SingleActionCommand
{
public:
    void execute(const SendPNDNavigationEvent& event);
};

} // namespace nexavo
