#pragma once

#include "core/commands/CommandBase.h"

namespace nexavo {

/// Signs in with the model's credentials. Its faults bypass the common policy: they are neither logged nor
/// retried.
class InitializeCommand : public Responder, public std::enable_shared_from_this<InitializeCommand>
{
public:
    void execute(const InitializeEvent&);
    void result(const Value&) override;
    void fault(const Fault& info) override;
};

/// Signs out. The session ends on our side whatever the gateway answers, and whether or not it does.
class LogoutCommand : public CommandBase
{
public:
    void execute(const LogoutEvent&);
    void result(const Value&) override;

    /// Resets the session part of the model.
    static void clearVariables();
    /// Completes a sign-out that still waits for the gateway, so that its answer cannot reset the next
    /// session.
    static void finishPending();

private:
    void afterFault(const Fault&) override;
};

} // namespace nexavo
