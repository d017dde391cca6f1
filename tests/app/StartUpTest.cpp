#include "core/control/EventCentral.h"
#include "core/settings/VTSettings.h"
#include "flows/Flow.h"
#include "runtime/storage/Files.h"

namespace nexavo {
namespace {

struct StartUpTest : Flow
{
    static QString cachePath() { return files::documentPath(VTSettings::fileName); }
    // A read without a result becomes an empty array, so a missing file fails a comparison instead
    // of ending the test.
    static QByteArray cached() { return files::read(cachePath()).value_or(QByteArray()); }
};

TEST_F(StartUpTest, TheSettingsFileIsReplacedOnlyByAnotherVersion)
{
    // The carriage returns belong to the check: the cache must hold the bytes as they were served.
    const QByteArray first = "Version = 4.0\r\nAssistancePhoneEC = 111\r\n";
    service.settingsFile = first;
    launch();
    EXPECT_EQ(cached(), first);
    EXPECT_EQ(VTSettings::AssistancePhoneEC(), "111");

    // Same version, other number: the cache must keep 111, since a differing content alone is no
    // reason to replace it.
    service.settingsFile = "Version = 4.0\r\nAssistancePhoneEC = 222\r\n";
    restart();
    EXPECT_EQ(cached(), first);

    service.settingsFile = "Version = 4.1\r\nAssistancePhoneEC = 333\r\n";
    restart();
    EXPECT_EQ(cached(), service.settingsFile);
    EXPECT_EQ(VTSettings::AssistancePhoneEC(), "333");

    // The fourth start gets an error, and the 4.1 file must survive it. The count of 4 shows that
    // every start asked, even those that replaced nothing.
    service.script(StandIn::SettingsPath, Answer::status(500));
    restart();
    EXPECT_EQ(cached(), service.settingsFile);
    EXPECT_EQ(countOf(StandIn::SettingsPath), 4);
}

TEST_F(StartUpTest, TheCachedSettingsHoldWhileTheDownloadIsAwaited)
{
    files::replace(cachePath(), "Version = 4.0\nAssistancePhoneEC = 111\n");
    service.script(StandIn::SettingsPath, Answer::hold());
    signInAs();
    EXPECT_EQ(VTSettings::AssistancePhoneEC(), "111");
}

TEST_F(StartUpTest, AFirstStartWithoutANetworkWritesTheBuiltInSettingsAndSaysNothing)
{
    setOnline(false);
    launch();
    // The network was off before the launch, so this version comes from the client itself and
    // changes with its built-in settings.
    EXPECT_TRUE(cached().contains("Version = 3.9"));
    EXPECT_EQ(dialogMessage(), QString());
}

TEST_F(StartUpTest, AChangeOfTheModelIsAnnouncedWithinTheAssignmentAndNoChangeIsNot)
{
    launch();
    QStringList heard;
    // Declared after `heard`, so it is destroyed first, before the list its listeners write to.
    Watchers listeners;
    for (const auto type :
         {ProjectEvent::ACTION_findmeWatcher_CHANGED, ProjectEvent::ACTION_incominglastWatcher_CHANGED,
          ProjectEvent::HEADER_NewAlertIncoming_CHANGED})
        listeners += EventCentral::getInstance().addEventListener(type, [&heard, type] { heard << type; });

    // Assigning the value already held must stay silent, so the header event is missing from the
    // list below. No `advance` follows the second assignment, because both events must come within
    // it.
    model.NewAlertIncoming = 0;
    model.lastPosIncomingMessagebyDeviceIdLocalization = std::make_shared<IncomingMessageStatusVO>();
    EXPECT_THAT(heard,
                testing::ElementsAre("ACTION_incominglastWatcher_CHANGED", "ACTION_findmeWatcher_CHANGED"));
}

TEST_F(StartUpTest, AlertsArePolledOncePerTickOnEveryScreenUntilTheSignOut)
{
    // Takes the difference of two counts, so polls made earlier do not matter. Three polls in 30 s
    // mean one every 10 s.
    const auto pollsInThreeTicks = [this] {
        const int before = countOf("GetUserPendingAlertsShort");
        advance(30s);
        return countOf("GetUserPendingAlertsShort") - before;
    };
    signInAs();
    for (const auto& [there, back] : {std::pair{"CmdToCarGroup", "btnMain"},
                                      {"btnConfigurations", "btn_Back"},
                                      {"openDevices", "btnBack"}}) {
        tap(there);
        pressKey(Qt::Key_Escape);
        EXPECT_NE(screen(), "main") << "the back key left " << there;
        EXPECT_EQ(pollsInThreeTicks(), 3) << there;
        tap(back);
    }
    EXPECT_EQ(pollsInThreeTicks(), 3);
    EXPECT_EQ(callsOf("GetUserPendingAlertsShort").back(), Value::array({false}));

    signOut();
    EXPECT_EQ(pollsInThreeTicks(), 0);
    submitCredentials("ana", "ana-2026");
    // A timer left over from the first session would double this to 6.
    EXPECT_EQ(pollsInThreeTicks(), 3);
}

} // namespace
} // namespace nexavo
