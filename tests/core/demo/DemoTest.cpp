/*
 * Runs the demo, in which local data answers commands in place of the gateway. `enter` picks a
 * country, switches the demo on and loads it; after that the tests use the same events, actions
 * and model fields as a real session. Some demo state is static and outlives a sign-out, which is
 * why several tests enter more than once.
 */
#include "core/demo/VTDemoFunctions.h"
#include "core/managers/EngineFixture.h"
#include "core/settings/Stores.h"
#include "runtime/storage/Files.h"
#include "support/Program.h"

namespace nexavo {
namespace {

struct DemoTest : EngineFixture
{
    DemoTest() { setOnline(false); }

    void enter()
    {
        VTDemoFunctions::SelectedCountry = VTDemoFunctions::getCountryList()->at(1);
        VTDemoFunctions::isDemoActive() = true;
        VTDemoFunctions::loadDemoDBFromURL();
        advance(2s);
    }
};

TEST_F(DemoTest, AnswersCommandsAndRaisesTheAlertsThatWereArmed)
{
    enter();
    const Watcher polls = pollAlerts();
    // Reads the file with the `sqlite3` tool, which must be installed, so the rows are seen from
    // outside the client.
    EXPECT_EQ(outputOf("sqlite3", {files::documentPath("NexaData/demoData.sqlite"),
                                   "SELECT count(*) FROM IncomingMessages"}),
              "44\n");
    EXPECT_EQ(model.NewAlertIncoming, 2);
    EXPECT_EQ(model.allalertsDevices->first()->IncomingMessageId, 41);

    for (const QueuedAction& action : QueuedAction::all()) {
        if (!model.selectedDeviceVO->offers(action.id))
            continue;
        request(action.id);
        advance(12s);
        EXPECT_EQ(badgeOf(action.id), "OK") << action.resultName;
        EXPECT_EQ(model.messageActions->messageDate, "2026-03-05 09:30");
    }
    advance(12s);
    // Two alerts were waiting at the start, and the actions above raised two more.
    EXPECT_EQ(model.NewAlertIncoming, 4);
    EXPECT_EQ(model.allalertsDevices->last()->Speed, 72.9);

    // Of the four alerts 41 and 43 go, which leaves two and moves 42 to the front.
    UpdateIncomingReadAcknowledgmentEvent({41, 43}).dispatch();
    advance(4s);
    EXPECT_EQ(model.NewAlertIncoming, 2);
    EXPECT_EQ(model.allalertsDevices->first()->IncomingMessageId, 42);
}

TEST_F(DemoTest, FindsSendsAndReplaysTheDriveToItsEnd)
{
    enter();
    GetLastPosIncomingMessageByDeviceIdGeolocationEvent(VTDemoFunctions::DemoId).dispatch();
    EXPECT_EQ(model.lastPosforGeolocalizationbyDeviceId->MessageId, 46);
    GetLastPosIncomingMessageByDeviceIdforActionsMapsEvent(VTDemoFunctions::DemoId).dispatch();

    // The order matters: following reports "OK" early but goes on along the drive, so it comes
    // last and gets the 240 s below to reach the end.
    for (const int action : {EAction::FindMe, EAction::PNDNavigationCommand, EAction::FollowMe}) {
        start(action);
        advance(8s);
        EXPECT_EQ(singleResult(), "OK") << action;
    }
    EXPECT_EQ(destinationsConfirmed, 1);

    advance(240s);
    EXPECT_FALSE(model.isFollowMe);
    EXPECT_EQ(model.tempArrayFollowMe->size(), 11);
    EXPECT_EQ(model.tempArrayFollowMe->last()->MessageId, 51);
}

TEST_F(DemoTest, TheUsersDataOutlastsTwoDemos)
{
    Setup::store().set(Setup::UserName, "Ana");
    // On the second visit "Visitor" must not be saved as the user's own name over the one kept
    // from before the first.
    for (int visit = 0; visit < 2; ++visit) {
        enter();
        Setup::store().set(Setup::UserName, "Visitor");
        Datos::store().set(Datos::PhoneNumberUser, "123");
        LogoutEvent().dispatch();
    }

    VTDemoFunctions::restoreLocalData();
    EXPECT_EQ(Setup::store().value(Setup::UserName), "Ana");
    // The user never had a number, so restoring has to remove the demo's entry and not just write
    // back old values.
    EXPECT_TRUE(Datos::store().value(Datos::PhoneNumberUser).isNull());

    Setup::store().set(Setup::UserName, "Ana María");
    // No demo came in between, so a second restore must change nothing; a saved copy used twice
    // would bring the old name back.
    VTDemoFunctions::restoreLocalData();
    EXPECT_EQ(Setup::store().value(Setup::UserName), "Ana María");
}

TEST_F(DemoTest, ItsClockAndCountersOutlastItsSessions)
{
    VTDemoFunctions::getCountryList();
    // Asking for the countries counts as the first use. The dates checked at the end must still
    // show this minute, although two steps of three hours follow.
    const QString firstUse = clock.now().toString(u"yyyy-MM-dd HH:mm");
    advance(3h);
    enter();
    GetLastPosIncomingMessageByDeviceIdLocalizationEvent(VTDemoFunctions::DemoId).dispatch();
    advance(2s);
    ASSERT_EQ(VTDemoFunctions::demoCountIncomings, 1);
    LogoutEvent().dispatch();

    advance(3h);
    enter();
    // Still 1 from the session before: entering again must not set the counter back to 0.
    EXPECT_EQ(VTDemoFunctions::demoCountIncomings, 1);
    EXPECT_EQ(VTDemoFunctions::followmeArray()->first()->CreateDateStr, firstUse);
    EXPECT_EQ(VTDemoFunctions::SetOutgoingMessages()->first()->LastStatusUpdateStr, firstUse);
}

TEST_F(DemoTest, ASilentServerDelaysTheStartByFiveSecondsAndASignOutCancelsIt)
{
    setOnline(true);
    // `Always` is needed because the second `enter` must meet the silent server too.
    service.script(StandIn::DemoPath, Answer::hold(), StandIn::Always);
    enter();
    LogoutEvent().dispatch();
    // Far longer than the start would wait, so a start that outlived the sign-out would show its
    // vehicle here.
    advance(60s);
    EXPECT_TRUE(model.devices->isEmpty());

    enter();
    EXPECT_TRUE(model.devices->isEmpty());
    // `enter` has already used 2 s, so these 3 s complete the five after which the demo starts
    // without the server.
    advance(3s);
    EXPECT_EQ(model.selectedDeviceVO->Name, "AUTO DEMO");
}

TEST_F(DemoTest, AnAnswerToTheDemoThatComesAfterItsSignOutCannotPassForTheNextSignIn)
{
    setOnline(true);
    enter();
    // This query has no demo answer, so it goes to the gateway from the demo too.
    Answer late = Answer::result(vehicle(501).report());
    // Asked for before the sign-out and answered about 4 s after it, within the 10 s below.
    late.delay = 5s;
    service.script("GetLastPosIncomingMessageByDeviceId", late);
    GetLastPosIncomingMessageByDeviceIdforActionsMapsEvent(VTDemoFunctions::DemoId).dispatch();
    advance(1s);
    LogoutEvent().dispatch();

    // The state of a sign-in under way, which the late answer must not complete.
    model.isLogin = EStatusOperation::WAITING;
    advance(10s);
    EXPECT_EQ(model.isLogin, EStatusOperation::WAITING);
    EXPECT_FALSE(model._getLastPosIncomingMessagebyDeviceIdforActionsMaps());
}

TEST_F(DemoTest, AFindMeAtTheLastPointOfTheDriveGetsItsPosition)
{
    enter();
    // One past the last index of the drive, so a plain lookup by this count would run off the
    // list.
    model.countIncomings = VTDemoFunctions::followmeArray()->size();
    start(EAction::FindMe);
    advance(8s);

    ASSERT_TRUE(model.lastPosIncomingMessagebyDeviceIdLocalization);
    EXPECT_EQ(model.lastPosIncomingMessagebyDeviceIdLocalization->MessageId, 41);
}

TEST_F(DemoTest, EveryActionEndsEvenIfTheDatabaseCannotBeWritten)
{
    // A file takes the folder's name, so the database can be neither created nor written.
    files::replace(files::documentPath("NexaData"), "a file where the folder should be");
    enter();
    GetLastPosIncomingMessageByDeviceIdGeolocationEvent(VTDemoFunctions::DemoId).dispatch();
    request(EAction::ParkingOnce);
    request(EAction::SpeedAlert);
    start(EAction::FollowMe);
    advance(30s);

    EXPECT_EQ(badges.actionCommandsToCar, "OK");
    EXPECT_FALSE(VTResultActionsSingle::isBusy() || model.isFollowMe);
    // The commands still end in "OK", but without a database no alert comes of them.
    EXPECT_EQ(model.NewAlertIncoming, 0);
}

} // namespace
} // namespace nexavo
