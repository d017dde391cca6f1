#pragma once

#include "runtime/device/Bus.h"
#include "runtime/device/Device.h"

#include <QDBusServiceWatcher>

#include <deque>
#include <map>
#include <optional>

namespace nexavo {

/// Local notifications, shown by the desktop's `org.freedesktop.Notifications` service.
class DesktopNotifications final : public QObject, public NotificationManager
{
    Q_OBJECT

public:
    /// Null where there is no such service.
    static std::unique_ptr<NotificationManager> find();

    explicit DesktopNotifications(BusObject server) : m_server(std::move(server)) {}

    void notifyUser(const QString& id, const Notification& notification) override;
    void cancel(const QString& id) override;

private:
    struct Request
    {
        QString id;
        /// None: take it down.
        std::optional<Notification> notification;
    };
    struct Shown
    {
        /// The server's own name for it.
        uint serial = 0;
        Value actionData;
    };

    void listen();
    void enqueue(Request request);
    void sendFirst();
    void finishFirst();
    void show(const QString& id, const Notification& notification, const QStringList& capabilities);

    Q_SLOT void onActionInvoked(uint serial);
    Q_SLOT void onNotificationClosed(uint serial);

    BusObject m_server;
    std::unique_ptr<QDBusServiceWatcher> m_serverWatcher;
    std::map<QString, Watcher> m_scheduled;
    /// Sent one at a time: replacing or closing needs the serial from the answer to the request before.
    std::deque<Request> m_requests;
    std::map<QString, Shown> m_shown;
};

} // namespace nexavo
