/*
 * Checks desktop notifications against a mock D-Bus server that logs the calls it gets and emits
 * signals on request. A test posts through the manager, reads the logged calls back, and sends
 * clicks, whose data the watcher gathers in `actedOn`. The server must be running before the
 * fixture asks for the manager. The expected values rely on it numbering its notifications from 1.
 */
#include "PrivateBus.h"
#include "runtime/device/DesktopDevice.h"
#include "runtime/storage/Files.h"
#include "support/ManualClock.h"

#include <QDBusArgument>
#include <QTemporaryDir>

namespace nexavo {
namespace {

constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto Path = "/org/freedesktop/Notifications";
constexpr auto Mock = "org.freedesktop.DBus.Mock";

/// The arguments of `Notify`.
enum { Replaces = 1, Title = 3, Body, Actions, Hints };

// The order of the members matters: the bus publishes its address before the device is built, and
// the watcher is destroyed before the device it watches.
struct Notifications : testing::Test
{
    Notifications() { files::setDataFolder(folder.path()); }

    void startServer(const QString& capabilities = "actions body body-markup sound")
    {
        bus.start(Service, "notification_daemon", R"({"capabilities": ")" + capabilities + R"("})");
        manager = device.notifications();
        ASSERT_TRUE(manager);
        watcher = manager->action.watch([this](const Value& data) { actedOn.push_back(data); });
    }

    QList<QVariantList> callsOf(const QString& method)
    {
        const auto log =
            bus.call(Path, Mock, "GetMethodCalls", {method}).arguments().value(0).value<QDBusArgument>();
        QList<QVariantList> calls;
        // An entry is a structure of a time and the arguments. The time is unused but must be
        // taken out to reach what follows.
        for (log.beginArray(); !log.atEnd(); log.endStructure()) {
            qulonglong time = 0;
            log.beginStructure();
            log >> time >> calls.emplace_back();
        }
        return calls;
    }

    /// Waits for the call with this number, counted from 1, which must be the last so far.
    QVariantList call(const QString& method, int number)
    {
        EXPECT_TRUE(waitUntil([&] { return callsOf(method).size() >= number; }));
        const QList<QVariantList> calls = callsOf(method);
        EXPECT_EQ(calls.size(), number);
        // After a failure, eight empty values stand in for the arguments, so that a test which
        // indexes up to `Hints`, 6, stays in bounds.
        return calls.value(number - 1, QVariantList(8));
    }

    void signal(const QString& name, const QString& signature, const QVariantList& arguments)
    {
        bus.call(Path, Mock, "EmitSignal", {Service, name, signature, arguments});
    }
    void click(uint serial) { signal("ActionInvoked", "us", {serial, "default"}); }

    QTemporaryDir folder;
    ManualClock clock;
    PrivateBus bus;
    DesktopDevice device{{}, {}};
    NotificationManager* manager = nullptr;
    Value::Array actedOn;
    Watcher watcher;
};

TEST_F(Notifications, AreUnsupportedOnABusWithoutTheService)
{
    EXPECT_EQ(device.notifications(), nullptr);
}

TEST_F(Notifications, CarryTheirTextsAndASoundThatADesktopCanPlay)
{
    startServer();
    manager->notifyUser("a", {.title = "Señal <1>",
                              .body = "<a href='x'>A & B</a>\nFecha",
                              .actionLabel = "OK",
                              .soundName = "assets/notiIOS.caf",
                              .playSound = true});

    const QVariantList posted = call("Notify", 1);
    EXPECT_EQ(posted[Title].toString(), "Señal <1>");
    // The body is escaped because this server reads markup there; the title is sent as it is.
    EXPECT_EQ(posted[Body].toString(), "&lt;a href='x'&gt;A &amp; B&lt;/a&gt;\nFecha");
    EXPECT_THAT(posted[Actions].toStringList(), testing::ElementsAre("default", "OK"));
    const QString sound = qdbus_cast<QVariantMap>(posted[Hints]).value("sound-file").toString();
    const QString describe =
        "import sys, wave; w = wave.open(sys.argv[1]); "
        "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), len(w.readframes(10**6)))";
    // One channel at two bytes a sample: 39690 / 2 / 22050 is 0.9 seconds of sound.
    EXPECT_EQ(outputOf("/usr/bin/python3", {"-c", describe, sound}), "1 2 22050 39690\n");
}

TEST_F(Notifications, AreNotEscapedForAServerThatReadsNoMarkup)
{
    startServer("body");
    manager->notifyUser("a", {.body = "A & B"});

    const QVariantList posted = call("Notify", 1);
    EXPECT_EQ(posted[Body].toString(), "A & B");
    EXPECT_TRUE(qdbus_cast<QVariantMap>(posted[Hints]).value("suppress-sound").toBool());
}

TEST_F(Notifications, AreReplacedAndCancelledByIdEvenBeforeTheServerHasAnswered)
{
    startServer();
    // Nothing processes events between these calls, so the server's numbers are not yet known. The
    // second "a" must still replace number 1, and cancelling "b" must close number 2.
    manager->notifyUser("a", {.actionData = 17});
    manager->notifyUser("b", {.actionData = 50});
    manager->notifyUser("a", {.actionData = 18});
    manager->cancel("unknown");
    manager->cancel("b");

    EXPECT_EQ(call("CloseNotification", 1)[0].toUInt(), 2U);
    EXPECT_EQ(call("Notify", 3)[Replaces].toUInt(), 1U);
    // Number 2 was cancelled and 99 was not given out, so just the two clicks on 1 count, with the
    // data of the replacement.
    for (const uint serial : {1, 2, 99, 1})
        click(serial);
    EXPECT_THAT(actedOn, testing::ElementsAre(18, 18));
}

TEST_F(Notifications, WaitForTheirFireTimeUnlessReplacedOrCancelled)
{
    startServer();
    const QDateTime soon = clock.now().addSecs(3);
    // This would be due a second before the others, but the next line replaces it.
    manager->notifyUser("a", {.title = "replaced", .fireDate = soon.addSecs(-1)});
    manager->notifyUser("a", {.title = "due", .fireDate = soon});
    manager->notifyUser("b", {.title = "cancelled", .fireDate = soon});
    manager->cancel("b");

    // One millisecond too early: "at once" being the first post proves that nothing scheduled has
    // gone out yet.
    clock.advance(2999ms);
    manager->notifyUser("c", {.title = "at once"});
    EXPECT_EQ(call("Notify", 1)[Title].toString(), "at once");
    clock.advance(1ms);
    manager->cancel("c");
    call("CloseNotification", 1);
    EXPECT_EQ(call("Notify", 2)[Title].toString(), "due");
}

TEST_F(Notifications, AreForgottenWhenDismissedOrWhenTheServerGoes)
{
    startServer();
    manager->notifyUser("a", {});
    call("Notify", 1);
    // The second number is the reason, 2 for dismissed by the user. After it a click on 1 is
    // ignored, and a new "a" replaces nothing.
    signal("NotificationClosed", "uu", {1U, 2U});
    click(1);
    manager->notifyUser("a", {});
    EXPECT_EQ(call("Notify", 2)[Replaces].toUInt(), 0U);

    bus.stop();
    manager->notifyUser("b", {});
    startServer();
    // Number 2 came from the former server, so this click must find nothing. The new server's log
    // then holds a single post, so "b" was not kept back for it.
    click(2);
    manager->notifyUser("a", {});
    EXPECT_EQ(call("Notify", 1)[Replaces].toUInt(), 0U);
    EXPECT_TRUE(actedOn.empty());
}

} // namespace
} // namespace nexavo
