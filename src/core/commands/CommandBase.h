#pragma once

#include "core/business/ServiceDelegates.h"
#include "core/control/RequestEvents.h"
#include "core/model/Model.h"

namespace nexavo {

/// A command that places one remote call and is its responder. A subclass has an `execute` for its request,
/// and overrides `result` to use the answer.
class CommandBase : public Responder, public std::enable_shared_from_this<CommandBase>
{
public:
    /// The step that every success shares: the user is signed in and the network is up.
    void result(const Value& data) override;
    /// The client's one policy for remote faults.
    void fault(const Fault& info) final;

protected:
    /// Runs after the policy, for a command whose failure something must hear of.
    virtual void afterFault(const Fault&) {}

    /// In the demo, has `answer` run after the simulated delay and returns true; the command then calls
    /// nothing.
    bool answersItself(std::function<void()> answer);

    Model& _model = Model::instance();

private:
    void signInAgain();
};

/// Whether the fault means that the gateway is out of reach.
bool isLostNetwork(const Fault& fault);

} // namespace nexavo
