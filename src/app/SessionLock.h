#pragma once

#include "runtime/time/Timer.h"

namespace nexavo {

/// After a time without activity, has a user who is signed in type the password again.
class SessionLock
{
public:
    SessionLock();

private:
    void onTick();
    void lockIfTimedOut();

    Timer SessionTimeoutTimer;
    Watchers m_watchers;
    bool m_locked = false;
    Watcher m_panel;
};

} // namespace nexavo
