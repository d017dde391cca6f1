/*
 * Posts, replaces and closes desktop notifications over D-Bus. A request waits on a timer if its
 * date lies ahead, then joins a queue whose front is the one being worked on; the server's answer
 * removes it and starts the next. Answers also fill the table from the app's ids to the server's
 * serials, which later requests and the server's signals are matched against. Entries leave that
 * table when a notification closes or the server goes away.
 */
#include "runtime/device/DesktopNotifications.h"

#include "runtime/device/Sound.h"

#include <QFile>
#include <QGuiApplication>

namespace nexavo {
namespace {

/// Without this check, D-Bus would try to launch a bus of its own.
bool hasSessionBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

QVariantMap hintsFor(const Notification& notification)
{
    // As on a phone, acting on a notification does not remove it: the app decides that.
    QVariantMap hints{{"resident", true}};
    // A sound that cannot be converted adds no hint, which leaves the choice of sound to the
    // server.
    if (!notification.playSound)
        hints.insert("suppress-sound", true);
    else if (const QString sound = playableCopyOf(notification.soundName); !sound.isEmpty())
        hints.insert("sound-file", sound);
    return hints;
}

} // namespace

std::unique_ptr<NotificationManager> DesktopNotifications::find()
{
    if (!hasSessionBus())
        return nullptr;
    const BusObject server{QDBusConnection::sessionBus(), "org.freedesktop.Notifications",
                           "/org/freedesktop/Notifications", "org.freedesktop.Notifications"};
    return server.isAvailable() ? std::make_unique<DesktopNotifications>(server) : nullptr;
}

void DesktopNotifications::notifyUser(const QString& id, const Notification& notification)
{
    listen();
    // A new post takes the place of one with the same id that is still waiting for its time.
    m_scheduled.erase(id);
    // A date 5 s ahead gives 5000 ms; one in the past gives a negative wait and is sent at once,
    // like a missing date.
    const Duration wait(
        notification.fireDate.isValid() ? Clock::current().now().msecsTo(notification.fireDate) : 0);
    if (wait > 0ms)
        m_scheduled[id] =
            Clock::current().after(wait, [this, request = Request{id, notification}] { enqueue(request); });
    else
        enqueue({id, notification});
}

void DesktopNotifications::cancel(const QString& id)
{
    m_scheduled.erase(id);
    // Queued even if nothing is shown yet, because a post with this id may still be ahead in the
    // queue and its serial unknown.
    enqueue({id, std::nullopt});
}

void DesktopNotifications::listen()
{
    // The watcher doubles as the mark that the signals are connected, so repeated posts do not
    // connect them twice.
    if (m_serverWatcher)
        return;
    auto& [bus, service, path, interface] = m_server;
    bus.connect(service, path, interface, "ActionInvoked", this, SLOT(onActionInvoked(uint)));
    bus.connect(service, path, interface, "NotificationClosed", this, SLOT(onNotificationClosed(uint)));
    // The next server will give the same serials to the notifications of other programs.
    m_serverWatcher =
        std::make_unique<QDBusServiceWatcher>(service, bus, QDBusServiceWatcher::WatchForUnregistration);
    connect(m_serverWatcher.get(), &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { m_shown.clear(); });
}

void DesktopNotifications::enqueue(Request request)
{
    m_requests.push_back(std::move(request));
    // A size of 1 means that the queue was idle. Otherwise a request is under way, and its
    // `finishFirst` will get to this one.
    if (m_requests.size() == 1)
        sendFirst();
}

void DesktopNotifications::sendFirst()
{
    // The request stays at the front until it is finished, which is how `enqueue` knows that the
    // queue is busy. Each path from here must reach `finishFirst` exactly once, or the queue would
    // stall or lose a request.
    const Request request = m_requests.front();
    if (request.notification) {
        m_server.call("GetCapabilities", {}, this, [this, request](const QVariant& capabilities) {
            if (capabilities.isValid())
                show(request.id, *request.notification, capabilities.toStringList());
            else
                finishFirst();
        });
    } else if (const auto shown = m_shown.extract(request.id)) {
        // The entry is already out of the table, so a late action on this notification no longer
        // reaches the app.
        m_server.call("CloseNotification", {shown.mapped().serial}, this,
                      [this](const QVariant&) { finishFirst(); });
    } else {
        finishFirst();
    }
}

void DesktopNotifications::finishFirst()
{
    m_requests.pop_front();
    if (!m_requests.empty())
        sendFirst();
}

void DesktopNotifications::show(const QString& id, const Notification& notification,
                                const QStringList& capabilities)
{
    // A serial of 0 asks the server for a new notification; a known one, say 7, makes it replace
    // number 7 in place.
    const uint replaced = m_shown.contains(id) ? m_shown[id].serial : 0;
    const QString icon;
    // A title is always plain text.
    const QString body =
        capabilities.contains("body-markup") ? notification.body.toHtmlEscaped() : notification.body;
    // Actions come in pairs of key and label; `default` is the key for a click on the notification
    // itself.
    const QStringList actions{"default", notification.actionLabel};
    constexpr int UsualTimeout = -1;
    m_server.call("Notify",
                  {QGuiApplication::applicationDisplayName(), replaced, icon, notification.title, body,
                   actions, hintsFor(notification), UsualTimeout},
                  this, [this, id, data = notification.actionData](const QVariant& serial) {
                      // Stored before the next request starts, so that a queued cancel or
                      // replacement finds the serial.
                      if (serial.isValid())
                          m_shown[id] = {serial.toUInt(), data};
                      finishFirst();
                  });
}

void DesktopNotifications::onActionInvoked(uint serial)
{
    // The server's signals carry only the serial and also concern other programs' notifications,
    // so finding no match is normal.
    const auto found =
        std::ranges::find(m_shown, serial, [](const auto& entry) { return entry.second.serial; });
    // A copy, since a listener may cancel the notification.
    if (found != m_shown.end())
        action.notify(Value(found->second.actionData));
}

void DesktopNotifications::onNotificationClosed(uint serial)
{
    std::erase_if(m_shown, [serial](const auto& entry) { return entry.second.serial == serial; });
}

} // namespace nexavo
