/*
 * Drives the desktop device layer against surroundings that the tests build themselves: empty
 * configuration folders, a private D-Bus with a mock location service, and a network namespace.
 * The fixtures set environment variables in their constructors, so a device has to be built after
 * that. Answers come through callbacks, whose watchers the tests keep alive while they wait or
 * move the clock.
 */
#include "runtime/device/DesktopDevice.h"

#include "PrivateBus.h"
#include "runtime/storage/Files.h"
#include "support/ManualClock.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

#include <csignal>

namespace nexavo {
namespace {

using Source = DesktopDevice::Position::Source;

constexpr GeoPoint Bogota{4.6, -74.08};
constexpr GeoPoint Quito{-0.18, -78.47};

/// A desktop on which nothing is installed.
struct Desktop : testing::Test
{
    Desktop()
    {
        // With these folders empty and no bus to reach, what is installed on the real machine does
        // not show through.
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_RUNTIME_DIR"})
            qputenv(name, home.path().toUtf8());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
    }

    QTemporaryDir home;
    ManualClock clock;
};

TEST_F(Desktop, WithoutABusHasNeitherNotificationsNorAPosition)
{
    DesktopDevice device({}, {Source::System});
    EXPECT_EQ(device.notifications(), nullptr);
    EXPECT_FALSE(device.geolocation().isSupported());
    EXPECT_FALSE(device.geolocation().firstFix(1s, [](GeoPoint) {}));
}

TEST_F(Desktop, GivesAFixedPositionOnceAndLater)
{
    EXPECT_FALSE(DesktopDevice({}, {Source::None, Bogota}).geolocation().isSupported());

    DesktopDevice device({}, {Source::Fixed, Bogota});
    EXPECT_TRUE(device.geolocation().isSupported());
    QList<GeoPoint> fixes;
    // The fix must not arrive inside the call itself, and though five seconds pass, one request
    // yields one fix.
    const Watcher request = device.geolocation().firstFix(1s, [&](GeoPoint fix) { fixes.append(fix); });
    EXPECT_TRUE(fixes.isEmpty());
    clock.advance(5s);
    EXPECT_THAT(fixes, testing::ElementsAre(Bogota));
}

TEST_F(Desktop, CanPlaceCallsOnlyWithAnInstalledHandler)
{
    DesktopDevice device({}, {Source::None});
    const auto canCall = [&] {
        return device.callExtension("com.velmora.VerifyTelephonyAndroidExtension", "isavailabletelephony");
    };
    EXPECT_EQ(canCall(), false);
    // The first handler named has no desktop file, and neither has the second until it is written
    // below: being listed is not enough.
    files::replace(home.filePath("mimeapps.list"),
                   "[Default Applications]\nx-scheme-handler/tel=gone.desktop;phone.desktop;\n");
    EXPECT_EQ(canCall(), false);
    files::replace(home.filePath("applications/phone.desktop"), "[Desktop Entry]\n");
    EXPECT_EQ(canCall(), true);
}

TEST_F(Desktop, ReportsInterfacesThatComeAndGo)
{
    // The test runs itself again inside a network of its own, which it is free to change.
    if (!qEnvironmentVariableIsSet("NEXAVO_PRIVATE_NETWORK")) {
        // A trial run tells whether this machine grants a user and network namespace. If so, the
        // child process inherits the variable set next, and thereby skips this branch and runs the
        // real test.
        if (QProcess::execute("unshare", {"-rn", "ip", "link", "add", "type", "veth"}) != 0)
            GTEST_SKIP() << "this machine allows no private network";
        qputenv("NEXAVO_PRIVATE_NETWORK", "1");
        const QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_EQ(QProcess::execute("unshare", {"-rn", QCoreApplication::applicationFilePath(),
                                                "--gtest_filter=Desktop." + name}),
                  0);
        return;
    }
    outputOf("ip", {"link", "add", "name", "near", "type", "veth", "peer", "name", "far"});
    DesktopDevice device({}, {Source::None});
    // The placeholder tells a watcher that was not called from one that reported an empty list.
    QStringList active{"not told"};
    const Watcher watcher = device.networkChanged.watch([&] { active = device.activeNetworkInterfaces(); });

    // A veth end has a carrier once its peer is up too, so the pair counts after the last step.
    // The loopback interface is up as well but must not be listed.
    for (const char* name : {"lo", "near", "far"})
        outputOf("ip", {"link", "set", name, "up"});
    EXPECT_TRUE(waitUntil([&] { return active.size() == 2; }));
    EXPECT_THAT(active, testing::UnorderedElementsAre("near", "far"));
    // Deleting one end of the pair removes the other with it.
    outputOf("ip", {"link", "delete", "near"});
    EXPECT_TRUE(waitUntil([&] { return active.isEmpty(); }));
}

struct SystemPosition : Desktop
{
    void startService(const QString& parameters)
    {
        bus.start("org.freedesktop.GeoClue2", NEXAVO_SOURCE_DIR "/tests/runtime/device/geoclue.py",
                  parameters);
    }

    // Declared before the device: its constructor replaces the bus addresses that `Desktop` made
    // useless, and the device must find the new ones.
    PrivateBus bus;
    DesktopDevice device{{}, {Source::System}};
};

TEST_F(SystemPosition, IsUnsupportedWhileTheServiceIsSwitchedOff)
{
    startService(R"({"accuracy": 0})");
    EXPECT_FALSE(device.geolocation().isSupported());
}

TEST_F(SystemPosition, IsUnsupportedWhenTheServiceHangs)
{
    startService(R"({"accuracy": 8})");
    // A stopped process keeps its name on the bus but answers nothing. D-Bus calls wait about 25
    // seconds by default, so the limit below demands a shorter wait.
    kill(static_cast<pid_t>(bus.serviceProcess()), SIGSTOP);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(device.geolocation().isSupported());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(SystemPosition, GivesFreshFixesNeverTheSavedOneAndNoticesADenial)
{
    startService(R"({"accuracy": 8, "fixes": [[4.6, -74.08], [-0.18, -78.47]]})");
    // A busy machine may miss the brief wait for the service's answer.
    std::optional<DesktopDevice> phone;
    ASSERT_TRUE(waitUntil([&] {
        // `emplace` discards the former device, so each try asks the service afresh.
        return phone.emplace(Device::Facts(), DesktopDevice::Position()).geolocation().isSupported();
    }));
    Geolocation& sensor = phone->geolocation();

    QList<GeoPoint> fixes;
    const auto ask = [&] { return sensor.firstFix(1s, [&](GeoPoint fix) { fixes.append(fix); }); };
    // The request ends with the loop's body, so the second starts anew; a remembered fix would
    // give Bogota twice.
    for (const int count : {1, 2}) {
        const Watcher request = ask();
        ASSERT_TRUE(waitUntil([&] { return fixes.size() == count; }));
        processEvents();
    }
    EXPECT_FALSE(sensor.isMuted());

    QLoggingCategory::setFilterRules("qt.positioning.geoclue2=false");
    const Watcher denied = ask();
    EXPECT_TRUE(waitUntil([&] { return sensor.isMuted(); }));
    EXPECT_THAT(fixes, testing::ElementsAre(Bogota, Quito));
}

TEST(PrivateBusTest, LeavesNoSocketBehind)
{
    QString socket;
    {
        const PrivateBus bus;
        // From "unix:path=/tmp/a/bus,guid=1" this takes "/tmp/a/bus".
        socket = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").section("path=", 1).section(',', 0, 0);
        ASSERT_TRUE(QFileInfo::exists(socket)) << socket.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(socket));
}

} // namespace
} // namespace nexavo
