/*
 * Turns the kernel's link notices into a callback, made only when the list of active interfaces
 * really differs from the last one.
 */
#include "runtime/device/NetworkMonitor.h"

#include <QNetworkInterface>

#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nexavo {

NetworkMonitor::NetworkMonitor(std::function<void()> changed)
    : m_changed(std::move(changed)),
      m_socket(socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE))
{
    const sockaddr_nl links{.nl_family = AF_NETLINK, .nl_groups = RTMGRP_LINK};
    // On failure the notifier stays disabled, so no change is ever reported.
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<const sockaddr*>(&links), sizeof links) != 0)
        return;
    // Read after binding, so that a change in between still leaves a notice to wake the notifier.
    m_active = activeInterfaces();
    QObject::connect(&m_notifier, &QSocketNotifier::activated, &m_notifier, [this] { readNotices(); });
    m_notifier.setSocket(m_socket);
    m_notifier.setEnabled(true);
}

NetworkMonitor::~NetworkMonitor()
{
    // The notifier must let go of the descriptor before it is closed.
    m_notifier.setEnabled(false);
    if (m_socket >= 0)
        close(m_socket);
}

QStringList NetworkMonitor::activeInterfaces()
{
    QStringList names;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack))
            names.append(interface.name());
    }
    return names;
}

void NetworkMonitor::readNotices()
{
    // A notice is only the cue to look again, so its content is dropped.
    char start = 0;
    // Each call drops a whole notice, however long; the non-blocking socket ends the loop once it
    // is empty.
    while (recv(m_socket, &start, 1, 0) > 0) {
    }
    const QStringList active = activeInterfaces();
    if (std::exchange(m_active, active) != active)
        m_changed();
}

} // namespace nexavo
