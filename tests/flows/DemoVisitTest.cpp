/*
 * Visits the demo and checks that it works without a network and leaves nothing behind for real
 * users. Demo and real sessions alternate on the same stored data, so the tests compare what a
 * user finds after signing in with what was there before the demo. Fetches that stay silent are
 * watched by moving the test clock.
 */
#include "core/settings/Stores.h"
#include "flows/Flow.h"

namespace nexavo {
namespace {

using DemoVisitTest = Flow;

TEST_F(DemoVisitTest, TheDemoLocksItsDoorsWithNoNetworkAtAllAndGreetsOnce)
{
    setOnline(false);
    enterDemo();
    EXPECT_EQ(textOf("openDevices"), "AUTO DEMO");
    advance(2s);
    EXPECT_EQ(textOf("btnAlerts"), "2");

    tap("CmdToCarGroup");
    EXPECT_TRUE(isShown("HornAndBlinkersGroup") && isShown("SpeedingAlertGroup"));
    tap("CloseDoorsGroup");
    tap("cmdButtonYES");
    advance(8s);
    EXPECT_EQ(badgeOf("CloseDoorsGroup"), "ok");
    EXPECT_EQ(textOf("lblResultsActions"), label("ActionResult.CloseDoors.OK") + "AUTO DEMO");

    tap("btnMain");
    // Coming back to the main screen must not bring up the greeting again.
    EXPECT_EQ(dialogMessage(), QString());
    EXPECT_EQ(textOf("header/warning"), "");
}

TEST_F(DemoVisitTest, TheUsersDataIsIntactAfterDemosThatSavedOtherSettings)
{
    signInAs();
    chooseVehicle("Sedán PBC 7310");
    // Kept for the comparison after the demos, which have a vehicle and a drive of their own.
    const Value position = Datos::store().value(Datos::lastPosIncomingGeoNoActive);
    signOut();

    // Two rounds with different settings, each ended by a restart, so that something carried over
    // from either would show up.
    for (const char* country : {"Ecuador", "Venezuela"}) {
        enterDemo(country);
        tap("btnConfigurations");
        fillInSettings(country);
        tap("btn_Save");
        ASSERT_EQ(screen(), "main");
        EXPECT_EQ(textOf("openDevices"), "AUTO DEMO");
        EXPECT_FALSE(Datos::store().value(Datos::LoginName).isTruthy());
        restart();
    }

    submitCredentials("ana", "ana-2026");
    ASSERT_EQ(screen(), "main");
    EXPECT_EQ(textOf("openDevices"), "Sedán PBC 7310");
    EXPECT_EQ(Datos::store().value(Datos::lastPosIncomingGeoNoActive), position);
    EXPECT_EQ(Datos::store().value(Datos::LoginName), "ana");
    tap("btnConfigurations");
    EXPECT_EQ(textOf("txt_FirstName"), "Ana");
    EXPECT_EQ(textOf("cmbCountry"), "Colombia");

    tap("btn_Back");
    tap("GpOpenDoors");
    tap("cmdButtonYES");
    // The command reaches the service, which shows that the demo's own handling of commands is no
    // longer in force.
    EXPECT_EQ(countOf("SendDoorsUnlock"), 1);
}

TEST_F(DemoVisitTest, SettingsSavedInTheDemoDoNotSpareANewcomerTheTerms)
{
    enterDemo();
    tap("btnConfigurations");
    fillInSettings("Colombia");
    tap("btn_Save");
    signOut();
    submitCredentials("ana", "ana-2026");
    // This needs the terms to be on show, so it fails if the settings saved in the demo had made
    // the app skip them.
    acceptTerms();
    EXPECT_EQ(textOf("txt_FirstName"), "");
}

TEST_F(DemoVisitTest, CancelAndTheBackKeyCloseThePicker)
{
    launch();
    tap("btnDemo");
    tapText(label("General.Button.Cancel"));
    EXPECT_FALSE(shows("Ecuador"));
    tap("btnDemo");
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(shows("Ecuador"));
    EXPECT_EQ(screen(), "loginView");
}

TEST_F(DemoVisitTest, ASilentFetchIsGivenUpAfterFiveSecondsUnlessASignOutCameFirst)
{
    // Two answers are held back: the first fetch is ended by the sign-out, the second by its time
    // limit.
    service.script(StandIn::DemoPath, Answer::hold(), 2);
    enterDemo();
    signOut();
    // Ten seconds outlast the limit of five. If the first fetch were still watched, giving up on
    // it would fill in the demo's vehicle after the sign-out.
    advance(10s);
    EXPECT_TRUE(model.devices->isEmpty());
    EXPECT_FALSE(model.AlertsTimer.running());

    enterDemo();
    // At four seconds the buttons are still disabled; one second later the fetch is given up and
    // the demo goes on without it.
    advance(4s);
    EXPECT_FALSE(isEnabled("GpOpenDoors/ActionButton"));
    advance(1s);
    EXPECT_TRUE(isEnabled("GpOpenDoors/ActionButton"));
    EXPECT_EQ(textOf("openDevices"), "AUTO DEMO");
}

} // namespace
} // namespace nexavo
