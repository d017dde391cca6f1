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
    m_watchers += Stage::current().pointerMoved.watch([this] { onActivity(); });
    SessionTimeoutTimer.start();
}

// A timer that stands still is what marks the session as timed out.
void SessionLock::onTick()
{
    if (SessionFlow::isSignedIn())
        SessionTimeoutTimer.stop();
}

void SessionLock::onActivity()
{
    if (SessionTimeoutTimer.running() || !SessionFlow::isSignedIn())
        return SessionTimeoutTimer.restart();

    const auto timeOutPanel = std::make_shared<TimeOutPanel>();
    timeOutPanel->open();
    m_panel = timeOutPanel->isPopUp.watch([this] { SessionTimeoutTimer.restart(); });
}

} // namespace nexavo
