#pragma once

#include "support/Program.h"

#include <QDBusConnectionInterface>
#include <QTemporaryDir>

namespace nexavo {

/// A D-Bus of the test's own, which stands for both the session's and the system's and starts no services.
class PrivateBus
{
public:
    PrivateBus()
    {
        const QByteArray address = m_daemon.nextLine().toUtf8();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    }

    /// Has python3-dbusmock play a service from one of its templates, or from a file.
    void start(const QString& service, const QString& mock, const QString& parameters = "{}")
    {
        m_mock.emplace("/usr/bin/python3", QStringList{"-B", "-m", "dbusmock", "-t", mock, "-p", parameters});
        m_service = service;
        EXPECT_TRUE(waitUntil([this] { return isRunning(); }));
    }

    void stop()
    {
        m_mock.reset();
        EXPECT_TRUE(waitUntil([this] { return !isRunning(); }));
    }

    /// Calls the service, and waits until whatever it had sent before has been delivered.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(m_service, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(message);
        EXPECT_EQ(reply.errorMessage(), "");
        processEvents();
        return reply;
    }

    [[nodiscard]] qint64 serviceProcess() const { return m_mock->processId(); }

private:
    [[nodiscard]] bool isRunning() const
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(m_service);
    }

    /// Holds the bus's socket, which the killed bus cannot remove itself.
    QTemporaryDir m_folder;
    BackgroundProgram m_daemon{"dbus-daemon",
                               {"--config-file=" NEXAVO_SOURCE_DIR "/tests/runtime/device/bus.conf",
                                "--address=unix:dir=" + m_folder.path(), "--print-address"}};
    std::optional<BackgroundProgram> m_mock;
    QString m_service;
};

} // namespace nexavo
