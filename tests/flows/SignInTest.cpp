/*
 * Drives the application from the sign-in screen through terms and settings to the main menu,
 * against a gateway with scripted answers and a clock that the tests move. Each test starts with
 * launch(), or with signInAs() where the sign-in itself is not the subject, and scripts a late or
 * withheld answer before the step that sends the request. advance() then moves time up to the
 * moment to be checked. What should outlive a sign-out or a restart is read from the screen,
 * Datos::store() and the model.
 */
#include "core/settings/Stores.h"
#include "flows/Flow.h"
#include "runtime/storage/Files.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QInputMethod>

namespace nexavo {
namespace {

struct SignInTest : Flow
{
    [[nodiscard]] QString picture() const { return item("idLogoHeader2").property("source").toString(); }

    /// Waits a minute for a sign-in that takes seventy seconds, though no step of it times out.
    void outwaitSlowGateway()
    {
        // The login answers after 30 s and the two calls that follow it after another 40 s, side
        // by side, which makes 70 s. No single answer takes more than 40 s, yet the whole passes
        // the minute. On return 60 s have gone by, so the rest of the sign-in is due 10 s later.
        service.script("login", Answer::late(30s));
        for (const char* operation : {"GetCurrentUserShort", "SetLocale"})
            service.script(operation, Answer::late(40s));
        submitCredentials("ana", "ana-2026");
        advance(60s);
    }
};

struct PlatformTest : SignInTest, testing::WithParamInterface<Device::Platform>
{
    // GetParam() is already valid while the fixture is being built, and launch() runs later in the
    // test body, so the application starts with the platform in place.
    PlatformTest() { phone.facts.platform = GetParam(); }

    static bool isIOS() { return GetParam() == Device::Platform::IOS; }
};

TEST_P(PlatformTest, FirstUseLeadsThroughTermsAndSettingsAndTheNextStartStraightToTheMenu)
{
    launch();
    EXPECT_EQ(textOf("txtUsuario"), "");
    EXPECT_EQ(picture(), "art/commonVehicle240dpi");
    submitCredentials("ana", "ana-2026");

    ASSERT_EQ(screen(), "DisclaimerView");
    const auto part = [](int n) { return label("DisclaimerView.taDisclaimer.Message" + QString::number(n)); };
    // iOS joins its first two parts without a space and Android with one. The QString around each
    // branch gives the conditional a single type, which two different concatenations need not
    // have.
    EXPECT_EQ(textOf("taDisclaimer"), isIOS() ? QString(part(4) + part(5) + "\n\n" + part(6))
                                              : QString(part(1) + ' ' + part(2) + "\n\n" + part(3)));
    tap("termsLink");
    EXPECT_TRUE(phone.openedUrls.value(0).endsWith("/divazu2/terminosycondiciones.html"));
    tap("Advertising");
    acceptTerms();
    // One call, with ana's user id 11 and true for the Advertising box ticked above.
    EXPECT_EQ(callsOf("SaveUserSettings"), Value::Array{Value::array({11, true})});

    fillInSettings("Colombia");
    tap("btn_Save");
    ASSERT_EQ(screen(), "main");
    EXPECT_EQ(Datos::store().value(Datos::ContacttoAsistence), isIOS() ? "018000000057" : "#000");
    EXPECT_EQ(textOf("openDevices"), label("Header.ChooseDevice"));
    // Chosen before the restart so that the next start has a vehicle to remember; its id is the
    // 502 expected below.
    chooseVehicle("Sedán PBC 7310");

    restart();
    EXPECT_EQ(textOf("txtUsuario"), "ana");
    EXPECT_EQ(textOf("txtPassword"), "");
    EXPECT_EQ(picture(), "art/colombiaVehicle240dpi");
    // Drops the calls of the first session, so the last check of the log proves that the new start
    // asks for a position exactly once, and for the remembered vehicle.
    service.log.clear();
    submitCredentials("ana", "ana-2026");
    ASSERT_EQ(screen(), "main");
    EXPECT_EQ(textOf("openDevices"), "Sedán PBC 7310");
    EXPECT_TRUE(isEnabled("GpOpenDoors/ActionButton"));
    EXPECT_EQ(callsOf("GetLastPosIncomingMessageByDeviceId"), Value::Array{Value::array({502})});

    // The application goes first, so that the files are read as it leaves them behind.
    app.reset();
    // file.next() moves the iterator inside the check, so file.fileName() in the message names the
    // file just read.
    for (QDirIterator file(dataFolder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        EXPECT_FALSE(files::read(file.next())->contains("ana-2026")) << file.fileName().toStdString();
}

TEST_P(PlatformTest, OnlyAndroidHasAnExitButtonAndOnlyIOSSignsInOnEnter)
{
    launch();
    EXPECT_FALSE(isShown("DPI"));
    enter("txtUsuario", "ana");
    // type() names no field: the iOS sign-in at the end succeeds only if Return has moved the
    // focus on to the password.
    pressKey(Qt::Key_Return);
    type("ana-2026");
    EXPECT_EQ(isShown("btnExit"), !isIOS());
    pressKey(Qt::Key_Return);
    EXPECT_EQ(screen(), isIOS() ? "DisclaimerView" : "loginView");
    if (!isIOS()) {
        tap("btnExit");
        EXPECT_TRUE(phone.exited);
    }
}

TEST_P(PlatformTest, OnlyAndroidCallsADriver)
{
    signInAs();
    tap("openDevices");
    tap("bntCallDriver");
    EXPECT_EQ(phone.openedUrls, isIOS() ? QStringList() : QStringList{"tel:+573005550101"});
}

// The suffix comes from the position in the list and not from the value, so the two must be kept
// in the same order.
INSTANTIATE_TEST_SUITE_P(Both, PlatformTest,
                         testing::Values(Device::Platform::Android, Device::Platform::IOS),
                         [](const auto& info) { return info.index == 0 ? "Android" : "IOS"; });

TEST_F(SignInTest, PuttingTheKeyboardAwayAfterThePasswordFocusesTheButton)
{
    launch();
    for (const auto& [field, focused] :
         {std::pair{"txtUsuario", "txtUsuario"}, {"txtPassword", "btnLogin"}}) {
        tap(field);
        // Emitting the signal by hand stands in for a keyboard that closes. The user field has to
        // keep its focus, while the password passes it to the button.
        Q_EMIT QGuiApplication::inputMethod()->visibleChanged();
        settle();
        EXPECT_TRUE(item(focused).hasActiveFocus()) << field;
    }
}

TEST_F(SignInTest, AWrongPasswordAndAGatewayThatIsDownAreToldApartAndLeaveTheRememberedUserAlone)
{
    rememberUser("ana", 501);
    launch();
    submitCredentials("bruno", "ana-2026");
    acknowledge("login.errorlogin.Message");
    submitCredentials("", "");
    acknowledge("login.errorlogin.Message");

    setOnline(false);
    submitCredentials("ana", "ana-2026");
    acknowledge("login.errorConnect.Message");
    // Twice the minute that a sign-in is given, so a timer left over from the failed try would
    // have raised its dialog by now.
    advance(2min);
    EXPECT_EQ(dialogMessage(), QString());

    setOnline(true);
    // The fields still hold ana's name and password. Reaching main and not the terms shows that
    // she is still the known user after bruno's failed try.
    tap("btnLogin");
    ASSERT_EQ(screen(), "main");
    EXPECT_EQ(textOf("openDevices"), "Camioneta KLM 482");
    EXPECT_EQ(textOf("header/warning"), "");
}

TEST_F(SignInTest, ASilentGatewayIsGivenAMinute)
{
    launch();
    service.script("ping", Answer::hold());
    submitCredentials("ana", "ana-2026");
    // One second short of the limit the busy dialog must still stand; the next second brings the
    // error.
    advance(59s);
    EXPECT_EQ(dialogMessage(), label("login.waitConnect.Message"));
    advance(1s);
    acknowledge("login.errorConnect.Message");
    EXPECT_EQ(dialogMessage(), QString());
}

TEST_F(SignInTest, AChangeOfStateThatIsNoOutcomeDoesNotStopTheMinute)
{
    launch();
    service.script("ping", Answer::hold());
    submitCredentials("ana", "ana-2026");
    advance(30s);
    // The sign-in's own fault leaves an empty state alone, so were the minute stopped here nothing would take
    // the busy dialog down.
    model.isLogin = EStatusOperation::EMPTY;
    // 30 + 29 + 1 s again make 60, counted from the submit and not from the change of state.
    advance(29s);
    EXPECT_EQ(dialogMessage(), label("login.waitConnect.Message"));
    advance(1s);
    acknowledge("login.errorConnect.Message");
    EXPECT_EQ(dialogMessage(), QString());
}

TEST_F(SignInTest, ASlowGatewayIsNotBlamedOnTheFailureBeforeAndItsLateAnswerStillSignsIn)
{
    launch();
    submitCredentials("ana", "wrong");
    acknowledge("login.errorlogin.Message");

    outwaitSlowGateway();
    EXPECT_EQ(dialogMessage(), label("login.errorConnect.Message"));
    // The error dialog is left open on purpose: the answer due at 70 s has to sign in and take the
    // dialog down by itself.
    advance(10s);
    EXPECT_EQ(screen(), "DisclaimerView");
    EXPECT_EQ(dialogMessage(), QString());
}

TEST_F(SignInTest, TheLateAnswerToOneUserDoesNotLetAnotherIn)
{
    launch();
    outwaitSlowGateway();
    acknowledge("login.errorConnect.Message");

    service.script("login", Answer::late(20s));
    submitCredentials("bruno", "wrong");
    // What is left of ana's sign-in arrives about 10 s into this wait and bruno's refusal at its
    // end, so both have been handled when the screen is checked.
    advance(20s);
    ASSERT_EQ(screen(), "loginView");
    acknowledge("login.errorlogin.Message");
}

TEST_F(SignInTest, RefusedTermsSignOutAndAreShownAgain)
{
    launch();
    submitCredentials("bruno", "bruno-2026");
    // Ticks only the advertising box, so OK is pressed with the terms not accepted. The two
    // messages follow one another, and then the user is signed out.
    tap("Advertising");
    tap("btnOK");
    acknowledge("Disclaimer.PopUpMessage.Message");
    acknowledge("popup.infoWarning.UsetoAPP.Message");
    EXPECT_EQ(countOf("logout"), 1);
    EXPECT_EQ(countOf("SaveUserSettings"), 0);

    submitCredentials("bruno", "bruno-2026");
    acceptTerms();
    // False, although the box was ticked in the refused round: that tick must not carry over.
    EXPECT_EQ(callsOf("SaveUserSettings"), Value::Array{Value::array({12, false})});
    EXPECT_THAT(callsOf("GetLastPosIncomingMessageByDeviceId"), testing::Contains(Value::array({601})));
}

TEST_F(SignInTest, AnotherUserGetsTheTermsAndNothingOfTheUserBeforeButTheLanguage)
{
    signInAs("ana", 0, Labels::English);
    chooseVehicle("Camioneta KLM 482");
    tap("FollowmeGroup");
    // A minute of following leaves a stored position and a trail. The two assertions below make
    // sure there is something to lose, since otherwise the checks after the change of user would
    // prove nothing.
    advance(1min);
    tap("btnMain");
    ASSERT_TRUE(Datos::store().value(Datos::lastPosIncomingGeoNoActive).isTruthy());
    ASSERT_FALSE(model.tempArrayFollowMe->isEmpty());
    signOut();

    submitCredentials("diego", "diego-2026");
    ASSERT_EQ(screen(), "DisclaimerView");
    EXPECT_FALSE(Datos::store().value(Datos::Device).isTruthy());
    EXPECT_FALSE(Datos::store().value(Datos::lastPosIncomingGeoNoActive).isTruthy());
    EXPECT_EQ(model.lastPosforGeolocalizationbyDeviceId(), nullptr);
    EXPECT_EQ(model.lastPosIncomingMessagebyDeviceIdLocalization(), nullptr);
    EXPECT_EQ(model._getLastPosIncomingMessagebyDeviceIdforActionsMaps(), nullptr);
    EXPECT_TRUE(model.tempArrayFollowMe->isEmpty());

    acceptTerms();
    EXPECT_EQ(textOf("txt_FirstName") + textOf("txt_NumberPhone"), "");
    EXPECT_FALSE(isEnabled("btn_Back"));
    // The English word is written out and not taken from label(), so the check does not depend on
    // the language that label() uses.
    EXPECT_EQ(textOf("btn_Save"), "Save");
}

TEST_F(SignInTest, WithoutTheSettingsDatabaseTheSameUserIsNewAgainAndBackKeepsTheOldSettings)
{
    signInAs();
    tap("btnConfigurations");
    tap("btn_Save");
    // QFile::remove() returns false for a file that does not exist, so this also proves that the
    // save has written one.
    ASSERT_TRUE(QFile::remove(files::documentPath("NexaData/UserSettings.db")));
    signOut();

    submitCredentials("ana", "ana-2026");
    acceptTerms();
    EXPECT_EQ(textOf("txt_FirstName"), "Ana");
    tap("btn_Back");
    ASSERT_EQ(screen(), "main");

    // Back has left the terms accepted and the old settings in force, so this sign-in no longer
    // passes through the terms.
    signOut();
    submitCredentials("ana", "ana-2026");
    EXPECT_EQ(screen(), "main");
}

TEST_F(SignInTest, SigningOutAsksFirstAndDoesNotWaitForTheGateway)
{
    signInAs();
    tap("btnCerrarSesion");
    EXPECT_EQ(dialogMessage(), label("Main.LogOut"));
    tap("cmdButtonNO");
    EXPECT_EQ(screen(), "main");
    EXPECT_EQ(countOf("logout"), 0);

    service.script("logout", Answer::hold());
    signOut();
    EXPECT_EQ(screen(), "loginView");
    EXPECT_EQ(model.credentials(), nullptr);

    submitCredentials("ana", "ana-2026");
    // The answer to the old logout arrives only now, after the new sign-in has been submitted, and
    // must not end the new session.
    service.release();
    settle();
    ASSERT_EQ(screen(), "main");
    EXPECT_TRUE(isEnabled("GpOpenDoors/ActionButton"));
}

} // namespace
} // namespace nexavo
