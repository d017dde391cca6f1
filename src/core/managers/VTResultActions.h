#pragma once

#include "core/control/RequestEvents.h"

namespace nexavo {

/// Drives the action queue from `timerCheckActions`: it polls the pending messages and times them out.
class VTResultActions
{
public:
    /// From now until a sign-out, each new result line starts the timer unless it is running.
    static void watchResultLine();

    static void timerActions();
    static void timerActionsComplete();
    static void clearAfterSignOut();

    /// The ids of the last status query.
    static inline MessageIds pendingOutogingMessageIndex;

private:
    static void indexPendingMessages();
};

/// Attaches the engine to the model's three action timers, for as long as the result lives.
Watchers attachActionTimers();

} // namespace nexavo
