#include "app/SessionLock.h"

#include "core/settings/VTSettings.h"
#include "runtime/device/Device.h"
#include "runtime/ui/Stage.h"
#include "views/forms/SessionFlow.h"
#include "views/forms/TimeOutPanel.h"

namespace nexavo {
namespace {

Duration counterMiliseconds()
{
    return Device::current().version().startsWith(u"IOS") ? 570s
                                                          : Duration(VTSettings::SessionEndmsec.toInt());
}

} // namespace

SessionLock::SessionLock() : SessionTimeoutTimer(counterMiliseconds())
{
    if (SessionTimeoutTimer.delay() <= 0ms)
        return;
    m_watchers += SessionTimeoutTimer.tick.watch([this] { onTick(); });
    m_watchers += Stage::current().pointerMoved.watch([this] { SessionTimeoutTimer.restart(); });
    // Neither a dialog that was left open, the keyboard nor a notification may get round the password.
    m_watchers += Stage::current().inputArrived.watch([this] { lockIfTimedOut(); });
    m_watchers += navigator().viewAdded.watch([this](const View&) { lockIfTimedOut(); });
    SessionTimeoutTimer.start();
}

// A timer that stands still is what marks the session as timed out.
void SessionLock::onTick()
{
    if (SessionFlow::isSignedIn())
        SessionTimeoutTimer.stop();
}

void SessionLock::lockIfTimedOut()
{
    if (!SessionFlow::isSignedIn())
        return SessionTimeoutTimer.restart();
    if (SessionTimeoutTimer.running() || m_locked)
        return;

    m_locked = true;
    const auto timeOutPanel = std::make_shared<TimeOutPanel>();
    timeOutPanel->staysOnTop = true;
    timeOutPanel->open();
    m_panel = timeOutPanel->isPopUp.watch([this] {
        m_locked = false;
        SessionTimeoutTimer.restart();
    });
}

} // namespace nexavo
