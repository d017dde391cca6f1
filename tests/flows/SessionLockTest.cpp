/*
 * Checks that a signed-in session locks after a time without activity and that only the password
 * opens it again. The lock does not show when the time is up but at the next input, so the tests
 * first let time pass with idle() and then send a movement, touch, tap or key, which must not do
 * anything else. lock() joins both steps, tryPassword() answers the panel, and failTwice() leaves
 * one attempt before the session ends.
 */
#include "flows/Flow.h"
#include "views/components/ToastVM/Toast.h"
#include "views/components/alertsDialog/AlertDialogBase.h"

#include <QQuickWindow>
#include <QTest>

namespace nexavo {
namespace {

struct SessionLockTest : Flow
{
    [[nodiscard]] bool isLocked() const { return isShown("TimeOutPanel"); }

    void nudge()
    {
        // Flipping the lowest bit moves x between 4 and 5, so each call is a real movement;
        // sending the same point again might not count as one.
        m_pointer.rx() ^= 1;
        moveTo(m_pointer);
        settle();
    }

    /// The alert polls would only make the wait longer.
    void idle(Duration duration)
    {
        model.AlertsTimer.reset();
        advance(duration);
    }

    void lock()
    {
        // 15 minutes cover both platforms, 900 s and 570 s. The ASSERT leaves only this helper, so
        // a caller goes on after it fails.
        idle(15min);
        nudge();
        ASSERT_TRUE(isLocked());
    }

    // Types into whatever has the focus, so it also relies on the panel giving its password field
    // the focus.
    void tryPassword(const QString& password)
    {
        type(password);
        pressKey(Qt::Key_Return);
    }

    void failTwice()
    {
        // The first differs only in case and the second is empty; both must count as wrong
        // attempts.
        for (const char* wrong : {"ANA-2026", ""}) {
            tryPassword(wrong);
            acknowledge("login.errorlogin.Message");
            EXPECT_EQ(textOf("TimeOutPanel/txtPassword"), "");
        }
    }

    void expectSignedOut()
    {
        EXPECT_EQ(screen(), "loginView");
        EXPECT_FALSE(model.credentials || model.user);
        // The message is a pop-up itself and has to be closed before the stack can be empty.
        acknowledge("popup.infoWarning.UsetoAPP.Message");
        EXPECT_TRUE(PopUp::stack().isEmpty());
        EXPECT_EQ(countOf("logout"), 1);
    }

    void askToUnlockTheDoors()
    {
        tap("CmdToCarGroup");
        tap("OpenDoorsGroup");
    }

    void touch(QPoint position)
    {
        QWindow* window = &Stage::current().window();
        QTest::touchEvent(window, touchScreen()).press(0, position);
        QTest::touchEvent(window, touchScreen()).release(0, position);
        settle();
    }

private:
    QPoint m_pointer{4, 300};
};

struct LockPeriodTest : SessionLockTest, testing::WithParamInterface<std::pair<Device::Platform, int>>
{};

TEST_P(LockPeriodTest, OnlyAWholePeriodWithoutActivityLocks)
{
    phone.facts.platform = GetParam().first;
    const std::chrono::seconds period(GetParam().second);
    signInAs();
    // Each nudge starts the period afresh: on Android three waits of 899 s lock nothing, and the
    // extra second below completes 900 s.
    for (int round = 0; round < 3; ++round) {
        nudge();
        ASSERT_FALSE(isLocked());
        idle(period - 1s);
    }
    idle(1s);
    EXPECT_FALSE(isLocked());
    nudge();
    EXPECT_EQ(textOf("TimeOutPanel/txtUsuario"), "ana");

    // Drops the login made by signInAs(), so that a count of 0 shows the password is checked
    // without the service.
    service.log.clear();
    tryPassword("ana-2026");
    nudge();
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(screen(), "main");
    EXPECT_EQ(countOf("login"), 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, LockPeriodTest,
                         testing::Values(std::pair(Device::Platform::Android, 900),
                                         std::pair(Device::Platform::IOS, 570)),
                         [](const auto& info) { return info.index == 0 ? "Android" : "IOS"; });

TEST_F(SessionLockTest, OnlyThreeWrongPasswordsInARowEndTheSession)
{
    signInAs();
    lock();
    failTwice();
    // The right password resets the count: five wrong ones are entered in all, but only the last
    // three follow each other.
    tryPassword("ana-2026");
    EXPECT_FALSE(isLocked());

    lock();
    failTwice();
    tryPassword("ana-2027");
    expectSignedOut();
}

TEST_F(SessionLockTest, LeavingForgetsThePasswordAndAnyDialogWithoutWaitingForTheGateway)
{
    signInAs();
    askToUnlockTheDoors();
    lock();
    // The logout gets no answer, yet signing out must finish at once.
    service.script("logout", Answer::hold());
    tap("BtnAlertOK");
    expectSignedOut();

    idle(20min);
    nudge();
    EXPECT_FALSE(isLocked());
}

TEST_F(SessionLockTest, NothingOfTheSessionLeftShowsOverTheLoginScreen)
{
    // The update prompt is allowed only once the vehicles have come, so that their arrival does not show it.
    service.script(StandIn::RestrictionPath, Answer::late(5s));
    service.settingsFile = "Version = 4.0\r\nisShowUpdateAndroid = 1\r\nMarketversion_Es_AND = 2.0\r\n";
    signInAs();
    advance(5s);
    ASSERT_EQ(model.statusUpdatePopupCountryByAccount, "1");
    ASSERT_EQ(dialogMessage(), QString());
    lock();

    Toast::notice("Main.deviceNotSelectedMessage");
    Toast::notice("Login.Toast.NoNetworkConnection");
    service.script("logout", Answer::hold());
    tap("BtnAlertOK");
    expectSignedOut();
    // Now the held logout is answered, and this late reply must not bring anything up over the
    // login screen.
    service.release();
    waitForNetwork();
    settle();

    EXPECT_EQ(screen(), "loginView");
    EXPECT_TRUE(model.devices->isEmpty());
    EXPECT_EQ(dialogMessage(), QString());
    EXPECT_EQ(toast(), QString());
    EXPECT_TRUE(PopUp::stack().isEmpty());
}

TEST_F(SessionLockTest, NeitherTheLoginScreenNorTheDemoLocks)
{
    launch();
    idle(16min);
    enterDemo();
    idle(16min);
    nudge();
    EXPECT_FALSE(isLocked());
}

TEST_F(SessionLockTest, SwitchingTheNetworkOffDoesNotKeepThePhoneUnlocked)
{
    signInAs();
    setOnline(false);
    advance(30s);
    // The login status is lost without a network, so the lock must not depend on it.
    ASSERT_NE(model.isLogin(), EStatusOperation::OK);
    lock();
    tryPassword("ana-2026");
    EXPECT_FALSE(isLocked());
}

TEST_F(SessionLockTest, TheTouchThatLocksReachesNeitherTheScreenNorThePanel)
{
    signInAs();
    const QPoint commands = centreOf(item("CmdToCarGroup"));
    idle(15min);
    touch(commands);
    ASSERT_TRUE(isLocked());
    EXPECT_EQ(screen(), "main");

    // Marks where the leave button will be when the panel returns; a touch that got through would
    // end the session.
    const QPoint leave = centreOf(item("BtnAlertOK"));
    tryPassword("ana-2026");
    idle(15min);
    touch(leave);
    ASSERT_TRUE(isLocked());

    type("ana-2026");
    touch(centreOf(item("btnLogin")));
    touch(commands);
    EXPECT_EQ(screen(), "commandstoCar");
}

TEST_F(SessionLockTest, AQuestionLeftOpenCannotBeAnsweredWithoutThePassword)
{
    signInAs();
    askToUnlockTheDoors();
    idle(15min);
    tap("cmdButtonYES");
    EXPECT_TRUE(isLocked());
    EXPECT_EQ(countOf("SendDoorsUnlock"), 0);

    tryPassword("ana-2026");
    tap("cmdButtonYES");
    EXPECT_EQ(countOf("SendDoorsUnlock"), 1);
}

TEST_F(SessionLockTest, TheKeyboardDoesNotGetRoundTheLock)
{
    signInAs();
    askToUnlockTheDoors();
    QQuickItem& yes = item("cmdButtonYES");
    yes.forceActiveFocus();
    idle(15min);
    pressKey(Qt::Key_Space);
    ASSERT_TRUE(isLocked());
    EXPECT_EQ(textOf("TimeOutPanel/txtPassword"), "");

    // Where Tab may lead.
    yes.forceActiveFocus();
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(isLocked());
    EXPECT_EQ(countOf("SendDoorsUnlock"), 0);
}

TEST_F(SessionLockTest, AQuestionThatComesUpWhileLockedWaitsBeneathThePanel)
{
    signInAs();
    lock();
    const auto question = AlertDialogBase::make(EAlertDialogType::ALERTDIALOG_YESNO, "", "¿Continuar?");
    question->open();
    settle();
    EXPECT_TRUE(item("TimeOutPanel/txtPassword").hasActiveFocus());
    // Aims at the button's corner by coordinates, where the panel lies on top, so the question
    // must stay unanswered.
    tapAt({item("cmdButtonYES").mapToScene({4, 4}).toPoint()});
    EXPECT_EQ(question->result(), QString());

    enter("TimeOutPanel/txtPassword", "ana-2026");
    tap("btnLogin");
    tap("cmdButtonYES");
    EXPECT_EQ(question->result(), "YES");
}

TEST_F(SessionLockTest, ANotificationOpensItsAlertBehindTheLock)
{
    signInAs();
    idle(15min);
    // The notification itself is enough to show the lock; its alert must still be on screen once
    // the password is given.
    phone.action.notify(phone.posted.last().actionData);
    settle();
    EXPECT_TRUE(isLocked());
    tryPassword("ana-2026");
    EXPECT_EQ(screen(), "mapsContainerAlertsMaps");
}

} // namespace
} // namespace nexavo
