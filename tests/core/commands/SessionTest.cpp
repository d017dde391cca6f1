#include "core/CoreFixture.h"
#include "core/settings/Stores.h"
#include "core/settings/VTSettings.h"

#include <QDirIterator>

namespace nexavo {
namespace {

using testing::ElementsAre;
using SessionTest = CoreFixture;

TEST_F(SessionTest, SignsInFetchesTheAccountAcknowledgesAndSignsOut)
{
    // The second vehicle loses its name, which must show up as "N/A" at index 1.
    vehicle(502).name = "";
    signIn();
    EXPECT_EQ(model.user->Name, "Ana Restrepo");
    EXPECT_TRUE(model._isFleet && model.TrafficAction);
    EXPECT_THAT(callsOf("SetLocale"), ElementsAre(Value::array({"es", -300})));
    EXPECT_EQ(model.devices->size(), 5);
    EXPECT_EQ(model.devices->at(1)->Name, "N/A");
    EXPECT_EQ(model.selectedDeviceVO, nullptr);
    EXPECT_EQ(model.NewAlertIncoming, 4);

    const Ref<AlertList> before = model.allalertsDevices;
    GetUserPendingAlertsEvent(false).dispatch();
    advance();
    // Compares the references, not the contents: an unchanged answer must leave the same list
    // object in place.
    EXPECT_EQ(model.allalertsDevices, before);

    model.tempAlertsSelected = before;
    before->at(1)->ReadAcknowledgment = true;
    // Sends the id of the first alert alone, so the count falls from 4 to 3 although the second is
    // marked as read in the list too.
    UpdateIncomingReadAcknowledgmentEvent({before->first()->IncomingMessageId}).dispatch();
    advance();
    EXPECT_EQ(model.NewAlertIncoming, 3);
    EXPECT_TRUE(model.allalertsDevices->first()->ReadAcknowledgment);
    EXPECT_EQ(model.allalertsDevices->first()->DeviceName, vehicle(501).name);

    LogoutEvent().dispatch();
    advance();
    EXPECT_EQ(countOf("logout"), 1);
    EXPECT_EQ(model.isLogin, EStatusOperation::WAITING);
    EXPECT_TRUE(model.devices->isEmpty() && !model.allalertsDevices && model._isLogOut);
    EXPECT_EQ(notificationsCancelled, 1);
}

TEST_F(SessionTest, RemembersAnOnlyVehicleAndNotesAnAccountWithout)
{
    signIn("bruno");
    // With a single vehicle there is nothing to choose, so it is selected and stored at once; the
    // account with five above starts with no selection.
    EXPECT_EQ(model.selectedDeviceVO->Id, 601);
    EXPECT_EQ(Datos::store().record<DeviceVO>(Datos::Device)->Id, 601);
    EXPECT_FALSE(model.VerifyDevicesFirsTime);

    signIn("diego");
    EXPECT_TRUE(model.VerifyDevicesFirsTime);
}

TEST_F(SessionTest, TellsAWrongPasswordFromAGatewayThatIsDown)
{
    signIn();
    trySignIn("ana", "wrong");
    EXPECT_EQ(model.isLogin, EStatusOperation::ERROR);
    EXPECT_EQ(model._infologinString, label("login.errorlogin.Message"));

    setOnline(false);
    trySignIn("ana", "ana-2026");
    EXPECT_EQ(model._infologinString, label("login.errorConnect.Message"));
    // A failed sign-in reports through its message and leaves the network flag up, unlike the
    // dropped request in the fault table below.
    EXPECT_TRUE(model._isCoverageNetwork);
}

TEST_F(SessionTest, AppliesTheFaultPolicy)
{
    const QString refused = label("login.errorlogin.Message");
    const QString unreachable = label("login.errorConnect.Message");
    // The first two rows share a fault code and differ in their text, so the policy has to look at
    // both. A dropped and a held request both lower the network flag, but only the dropped one
    // leads to a new sign-in.
    const struct
    {
        Answer answer;
        bool networkUp;
        // Sign-ins the client makes by itself within the 60 s, not those of the test.
        int newSignIns;
        // Null means that the session stays good, and the check of `isLogin` below depends on
        // `isNull`.
        QString message;
    } rows[] = {
        {Answer::fault("Server.Processing"), true, 0, {}},
        {Answer::fault("Server.Processing", "WebORB security has rejected access"), true, 0, unreachable},
        {Answer::fault("Channel.Authentication.Error"), true, 0, refused},
        {Answer::status(401), true, 1, refused},
        {Answer::fault("Client.Error.MessageSend"), false, 1, unreachable},
        {Answer::status(500), true, 0, "HTTP 500 Internal Server Error"},
        {Answer::drop(), false, 1, {}},
        {Answer::hold(), false, 0, {}},
        {Answer::fault("Other"), true, 0, refused},
    };
    signIn();
    for (const auto& row : rows) {
        // `row` is a reference into the array, so the subtraction gives its index for the failure
        // message.
        SCOPED_TRACE(&row - rows);
        service.log.clear();
        model._infologinString = QString();
        service.script("GetSecureUserId", row.answer);
        GetSecureUserIdEvent().dispatch();
        advance(60s);
        EXPECT_EQ(model._isCoverageNetwork, row.networkUp);
        EXPECT_EQ(countOf("login"), row.newSignIns);
        EXPECT_EQ(model._infologinString, row.message);
        EXPECT_EQ(model.isLogin, row.message.isNull() ? EStatusOperation::OK : EStatusOperation::ERROR);

        // The script is used up, so this request succeeds and restores the session and the network
        // flag. Without it the next row would start from the fault of this one.
        GetSecureUserIdEvent().dispatch();
        advance();
        EXPECT_TRUE(model.isLogin == EStatusOperation::OK && model._isCoverageNetwork);
    }
}

TEST_F(SessionTest, RecoversByItselfFromAnOutageThatCostTheSession)
{
    signIn();
    setOnline(false);
    GetSecureUserIdEvent().dispatch();
    advance();
    EXPECT_FALSE(model._isCoverageNetwork);

    // The session is lost while the client is offline, so a plain request must make it sign in
    // again unasked.
    service.gateway().forgetSessions();
    setOnline(true);
    GetSecureUserIdEvent().dispatch();
    advance();
    EXPECT_EQ(model.secureUserId, "secure-ana");
}

TEST_F(SessionTest, ASignOutHoldsWhateverTheGatewayDoes)
{
    signIn();
    // The vehicles arrive after the sign-out, within the 10 s below, and must not refill the
    // emptied list.
    service.script("GetUserDeviceShort", Answer::late(5s));
    GetUserDeviceShortEvent().dispatch();
    advance();
    service.script("logout", Answer::drop());
    LogoutEvent().dispatch();
    advance(10s);

    EXPECT_EQ(model.isLogin, EStatusOperation::WAITING);
    EXPECT_TRUE(model.devices->isEmpty());
    EXPECT_EQ(notificationsCancelled, 1);
    // The one login is that of `signIn`: a dropped logout must not be cured by signing in again.
    EXPECT_EQ(countOf("login"), 1);

    GetSecureUserIdEvent().dispatch();
    advance();
    EXPECT_TRUE(model.secureUserId().isNull());
}

TEST_F(SessionTest, ALateAnswerToASignOutLeavesTheNextSessionAlone)
{
    signIn();
    service.script("logout", Answer::late(30s));
    LogoutEvent().dispatch();
    signIn("bruno");
    // Goes past the 30 s at which the first user's logout is answered, while the second user is
    // signed in.
    advance(60s);

    EXPECT_EQ(model.isLogin, EStatusOperation::OK);
    EXPECT_EQ(model.devices->size(), 1);
    EXPECT_FALSE(model._isLogOut);
}

TEST_F(SessionTest, SurvivesAnswersOfTheWrongType)
{
    signIn();
    for (const char* operation : {"GetCurrentUserShort", "GetUserDeviceShort", "GetUserPendingAlertsShort"})
        service.script(operation, Answer::result("not a record"));
    // `signIn` asserts success, so answers of the wrong type must not stop the sign-in itself. The
    // company is asked for once in the whole test, by the first sign-in, because the second has no
    // user record.
    signIn();

    EXPECT_EQ(model.user, nullptr);
    EXPECT_EQ(countOf("GetUserCompany"), 1);
    EXPECT_TRUE(model.devices->isEmpty() && model.allalertsDevices->isEmpty());
}

TEST_F(SessionTest, ThePasswordReachesNoFile)
{
    VTSettings::CheckServerVersionFromString("Version = 4\nIsDebugMode = 1");
    signIn("bruno");
    // The 401 makes the client sign in again, so the password is used a second time after the
    // session has begun.
    service.script("GetSecureUserId", Answer::status(401));
    GetSecureUserIdEvent().dispatch();
    advance();
    // The stores are closed first, so that the search reads what they leave on disk.
    KeyValueStore::closeAll();

    int files = 0;
    for (QDirIterator entry(dataFolder.path(), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();
         ++files) {
        QFile file(entry.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("bruno-2026")) << file.fileName().toStdString();
    }
    // Without an exact count the loop would also pass on an empty folder. A new file in the data
    // folder has to be counted here.
    EXPECT_EQ(files, 3);
}

TEST_F(SessionTest, ALateAnswerToOneUserDoesNotSignInTheNextWithAWrongPassword)
{
    service.script("GetCurrentUserShort", Answer::late(20s));
    // The failed call ends the first sign-in at once, while the user record is still 20 s away.
    service.script("SetLocale", Answer::status(500));
    trySignIn("ana", "ana-2026");
    ASSERT_EQ(model.isLogin, EStatusOperation::ERROR);

    QStringList states;
    const Watcher watcher = model.isLogin.watch([&](const QString& state) { states << state; });
    trySignIn("bruno", "wrong");
    advance(30s);
    // "WAITING" is set by `trySignIn` and "ERROR" comes from the wrong password. The late record
    // arrives within the 30 s and would add an "OK" if it were taken for this user's.
    EXPECT_THAT(states, ElementsAre("WAITING", "ERROR"));
}

} // namespace
} // namespace nexavo
