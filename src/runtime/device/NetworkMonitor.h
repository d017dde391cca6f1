#pragma once

#include <QSocketNotifier>
#include <QStringList>

#include <functional>

namespace nexavo {

/// Hears from the kernel when an interface comes up or goes down. Qt's own notice needs NetworkManager or
/// GLib's monitor, and loading either would slow the launch.
class NetworkMonitor
{
public:
    explicit NetworkMonitor(std::function<void()> changed);
    ~NetworkMonitor();
    Q_DISABLE_COPY_MOVE(NetworkMonitor)

    /// The names of the interfaces that are up and connected, without the loopback.
    static QStringList activeInterfaces();

private:
    void readNotices();

    std::function<void()> m_changed;
    int m_socket;
    QSocketNotifier m_notifier{QSocketNotifier::Read};
    QStringList m_active;
};

} // namespace nexavo
