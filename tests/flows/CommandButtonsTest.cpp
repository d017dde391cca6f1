/*
 * Plays vehicle commands from the tap, through the question, to the badge on the button and the
 * line with the result. Commands go out one after another and are polled as the test clock is
 * advanced, so each test moves the time itself and then looks at the screen and at the service's
 * log. Much of it concerns ownership: badges belong to the vehicle that was selected when the
 * command was given, whichever one is selected later. The fixture opens the commands screen and
 * answers the questions; a test that ends on another screen has to go back by itself.
 */
#include "flows/Flow.h"

#include <functional>

namespace nexavo {
namespace {

/// The second poll finds a command delivered.
constexpr Duration Delivery = 8s;

struct CommandButtonsTest : Flow
{
    void openCommands(const QString& login = "ana", int vehicleId = 501)
    {
        signInAs(login, vehicleId);
        tap("CmdToCarGroup");
    }

    // The answer is the name of a button in the dialog that the tap opens. The speed dialogs are
    // answered with cmdButtonEnable or cmdButtonDisable, so the default does not fit them.
    void send(const QString& button, const QString& answer = "cmdButtonYES")
    {
        tap(button);
        tap(answer);
    }

    // A hidden line and an empty one both compare equal to QString(), so callers need not tell
    // them apart.
    [[nodiscard]] QString resultLine() const
    {
        return isShown("lblResultsActions") ? textOf("lblResultsActions") : QString();
    }
};

TEST_F(CommandButtonsTest, EveryButtonGoesFromTapToBadgeAndResultLine)
{
    // The options are the arguments that follow the vehicle list. No row types a speed, so 80 is
    // the limit the dialog proposes by itself. The result is the middle of a label key:
    // Speed.Enable becomes ActionResult.Speed.Enable.OK.
    const struct
    {
        int vehicleId;
        const char* button;
        const char* answer;
        const char* operation;
        Value::Array options;
        QString result;
    } commands[] = {
        {501, "OpenDoorsGroup", "cmdButtonYES", "SendDoorsUnlock", {}, "OpenDoors"},
        {501, "CloseDoorsGroup", "cmdButtonYES", "SendDoorsLock", {}, "CloseDoors"},
        {501, "RemoteDisarmGroup", "cmdButtonYES", "RemoteDisarm", {}, "RemoteDisarm"},
        {501, "HornAndBlinkersGroup", "cmdButtonYES", "SendHornAndBlinkers", {}, "HornAndBlinkers"},
        {501, "ParkingOnceGroup", "cmdButtonYES", "SetParkingOnce", {true}, "ParkingOnce.Enable"},
        {501, "ParkingOnceGroup", "cmdButtonNO", "SetParkingOnce", {false}, "ParkingOnce.Disable"},
        {501, "SpeedAlertOnceGroup", "cmdButtonEnable", "SetSpeedAlertOnce", {80, true}, "SpeedOnce.Enable"},
        {501,
         "SpeedAlertOnceGroup",
         "cmdButtonDisable",
         "SetSpeedAlertOnce",
         {80, false},
         "SpeedOnce.Disable"},
        {502, "HornGroup", "cmdButtonYES", "SendHorn", {}, "Horn"},
        {502, "SpeedingAlertGroup", "cmdButtonEnable", "SetSpeedingAlert", {80, true}, "Speed.Enable"},
        {502, "SpeedingAlertGroup", "cmdButtonDisable", "SetSpeedingAlert", {80, false}, "Speed.Disable"},
    };
    openCommands();
    for (const auto& command : commands) {
        SCOPED_TRACE(command.result.toStdString());
        const QString name = vehicle(command.vehicleId).name;
        // The rows are grouped by vehicle, so the selection changes once, on the step from 501 to
        // 502.
        if (textOf("openDevices") != name)
            chooseVehicle(name);
        // Several rows share an operation, so the log has to start empty for the exact comparison
        // below to hold.
        service.log.clear();

        send(command.button, command.answer);
        Value::Array arguments = command.options;
        // The vehicle goes in front as a list of its own: for 501, the options 80 and true become
        // [[501], 80, true].
        arguments.insert(arguments.begin(), Value::array({command.vehicleId}));
        EXPECT_EQ(badgeOf(command.button), "incourse");
        EXPECT_EQ(findAll("IconProcesAction").size(), 1) << "the batch before is wiped";
        EXPECT_EQ(resultLine(), QString());

        // The wait runs past the delivery, because a command still under way would leave that of
        // the next row waiting.
        advance(Delivery + 4s);
        EXPECT_EQ(callsOf(command.operation), Value::Array{Value(arguments)});
        EXPECT_EQ(badgeOf(command.button), "ok");
        EXPECT_EQ(resultLine(), label("ActionResult." + command.result + ".OK") + name);
    }
}

TEST_F(CommandButtonsTest, TheMenusUnlockIsFollowedUpWithoutTheCommandsScreenAndItsBadgeTakesTaps)
{
    signInAs();
    send("GpOpenDoors");
    EXPECT_EQ(badgeOf("GpOpenDoors"), "incourse");
    advance(Delivery);
    EXPECT_EQ(badgeOf("GpOpenDoors"), "ok");
    // An unlock given from the main menu is reported on its own button and not on the one that
    // opens the commands screen.
    EXPECT_EQ(badgeOf("CmdToCarGroup"), QString());

    const QQuickItem& badge = item("GpOpenDoors/IconProcesAction");
    // The point lies on the badge, centred and 2 pixels below its top edge. It has to open the
    // same question as the button beneath, so the badge must not swallow the tap.
    tapAt(badge.mapToScene({badge.width() / 2, 2}).toPoint());
    EXPECT_EQ(dialogMessage(), label("CommandsToCar.Alert.Message"));
}

TEST_F(CommandButtonsTest, NoCancelAndAPressOutsideSendNothing)
{
    const QPoint outside{3, 3};
    openCommands();
    tap("CloseDoorsGroup");
    // A press outside leaves the yes-or-no question open, since cmdButtonNO can still be tapped
    // afterwards. The dialogs with cmbCancel do close on such a press.
    tapAt(outside);
    tap("cmdButtonNO");
    for (const char* button : {"ParkingOnceGroup", "SpeedAlertOnceGroup"}) {
        send(button, "cmbCancel");
        tap(button);
        tapAt(outside);
        EXPECT_FALSE(isShown("cmbCancel")) << button;
    }
    // Time has to pass before the check, or a command sent with a delay would go unnoticed.
    advance(Delivery);
    EXPECT_TRUE(service.fleet.messages.empty());
    EXPECT_FALSE(isShown("IconProcesAction"));
}

TEST_F(CommandButtonsTest, ALimitIsShownAndTypedInMilesAndSentInKilometres)
{
    openCommands("carla", 701);
    tap("SpeedAlertOnceGroup");
    EXPECT_EQ(textOf("txtSpeedInput"), "49");
    enter("txtSpeedInput", "60");
    tap("cmdButtonEnable");
    // The dialog works in miles and the service in whole kilometres. 60 miles are about 96.56
    // kilometres and 96 has to be sent; rounding to the nearest would give 97.
    EXPECT_EQ(callsOf("SetSpeedAlertOnce"), Value::Array{Value::array({Value::array({701}), 96, true})});
}

TEST_F(CommandButtonsTest, AnAlertIsNotSwitchedOnWithoutASpeedAboveZero)
{
    const struct
    {
        int vehicleId;
        const char* button;
        const char* operation;
    } buttons[] = {{501, "SpeedAlertOnceGroup", "SetSpeedAlertOnce"},
                   {502, "SpeedingAlertGroup", "SetSpeedingAlert"}};
    // Each leaves the field empty or at 0; a limit of 0 is one that any drive exceeds.
    const std::function<void()> waysToNoSpeed[] = {
        [this] { enter("txtSpeedInput", ""); },
        [this] { enter("txtSpeedInput", "0"); },
        [this] {
            enter("txtSpeedInput", "");
            // Stepping down from an empty field has to stop at 0 instead of turning negative.
            tap("cmdDecreaseSpeed");
            EXPECT_EQ(textOf("txtSpeedInput"), "0");
        },
        [] {},
    };
    // The limits are changed before the sign-in, so that the dialogs open at 0 and the last way,
    // which touches nothing, also leaves no speed.
    vehicle(501).speedLimit = 0;
    vehicle(502).speedLimit = 0;
    openCommands();
    for (const auto& each : buttons) {
        SCOPED_TRACE(each.button);
        if (each.vehicleId != 501)
            chooseVehicle(vehicle(each.vehicleId).name);
        for (const auto& leaveNoSpeed : waysToNoSpeed) {
            tap(each.button);
            // Each opening starts again from the vehicle's limit; what the previous pass left in
            // the field is not kept.
            EXPECT_EQ(textOf("txtSpeedInput"), "0") << "the vehicle's limit is 0";
            leaveNoSpeed();
            EXPECT_FALSE(item("cmdButtonEnable").isEnabled());
            // The tap on the disabled button must have no effect. If it were accepted the dialog
            // would close, and the field would no longer be shown.
            tap("cmdButtonEnable");
            EXPECT_TRUE(isShown("txtSpeedInput")) << "the dialog waits for a speed";
            tap("cmbCancel");
        }
        advance(Delivery + 4s);
        EXPECT_EQ(countOf(each.operation), 0);
        EXPECT_EQ(badgeOf(each.button), QString());
        EXPECT_EQ(resultLine(), QString());

        // The counterpart: with 60 typed the same dialog does send, so the refusals above are due
        // to the missing speed and not to a dead button.
        tap(each.button);
        enter("txtSpeedInput", "60");
        tap("cmdButtonEnable");
        EXPECT_EQ(callsOf(each.operation),
                  Value::Array{Value::array({Value::array({each.vehicleId}), 60, true})});
        // This command has to be over before the next button's turn, which expects no badge and no
        // result line.
        advance(Delivery + 4s);
    }
}

TEST_F(CommandButtonsTest, CommandsWaitTheirTurnOnceEachAndKeepTheirVehicle)
{
    openCommands();
    send("CloseDoorsGroup");
    send("OpenDoorsGroup");
    // The repeated unlock joins the one that already waits, so 501 receives a single
    // SendDoorsUnlock.
    send("OpenDoorsGroup");
    EXPECT_EQ(badgeOf("CloseDoorsGroup"), "incourse");
    EXPECT_EQ(badgeOf("OpenDoorsGroup"), "waiting");

    // The selection changes while the unlock for 501 still waits. It must go to 501 all the same,
    // and the same lock command for 502 counts as a new one.
    chooseVehicle("Sedán PBC 7310");
    send("CloseDoorsGroup");
    tap("btnMain");
    EXPECT_EQ(badgeOf("CmdToCarGroup"), "incourse");
    advance(1min);

    QStringList sent;
    // Operation and vehicle are joined into one word, such as SendDoorsLock501, so that one
    // comparison covers order, number and addressee.
    for (const auto& [id, message] : service.fleet.messages)
        sent << message.operation + QString::number(message.vehicleId);
    EXPECT_THAT(sent, testing::ElementsAre("SendDoorsLock501", "SendDoorsUnlock501", "SendDoorsLock502"));
    EXPECT_EQ(badgeOf("CmdToCarGroup"), "ok");

    tap("CmdToCarGroup");
    EXPECT_TRUE(resultLine().endsWith("Sedán PBC 7310"));
    // Once the finished batch has been looked at on the commands screen, going back to the menu
    // clears its badge.
    tap("btnMain");
    EXPECT_FALSE(isShown("IconProcesAction"));
}

TEST_F(CommandButtonsTest, AVehicleOutOfCoverageEndsInAFailure)
{
    openCommands("ana", 503);
    send("CloseDoorsGroup");
    // The command is given up after four minutes: at 239 seconds it is still under way, at 240 it
    // has failed.
    advance(239s);
    EXPECT_EQ(badgeOf("CloseDoorsGroup"), "incourse");
    advance(1s);
    EXPECT_EQ(badgeOf("CloseDoorsGroup"), "error");
    EXPECT_EQ(resultLine(), label("General.VehicleOutCoverage") + "Furgón AB 512 CD");
}

TEST_F(CommandButtonsTest, ABadgeShowsOnlyWithTheVehicleWhoseCommandItReports)
{
    const QString other = "Camioneta KLM 482";
    const QString furgon = "Furgón AB 512 CD";
    openCommands("ana", 503);
    send("CloseDoorsGroup");
    send("OpenDoorsGroup");
    tap("btnMain");
    chooseVehicle(other);
    tap("CmdToCarGroup");
    EXPECT_THAT(findAll("IconProcesAction"), testing::IsEmpty()) << "while under way";
    tap("btnMain");

    // The two commands run one after the other and each takes four minutes to fail, so nine
    // minutes cover the eight that both need.
    advance(9min);
    EXPECT_EQ(badgeOf("GpOpenDoors"), QString()) << "once failed";
    chooseVehicle(furgon);
    // The unlock was given on the commands screen, yet the menu's own unlock button reports it
    // too, once its vehicle is selected again.
    EXPECT_EQ(badgeOf("GpOpenDoors"), "error");
    tap("CmdToCarGroup");
    EXPECT_EQ(badgeOf("CloseDoorsGroup"), "error");
    EXPECT_EQ(badgeOf("OpenDoorsGroup"), "error");
    EXPECT_EQ(resultLine(), label("General.VehicleOutCoverage") + furgon);
}

TEST_F(CommandButtonsTest, TheMenusBadgesShowOnlyWithTheVehicleWhoseActionTheyReport)
{
    const QString camioneta = "Camioneta KLM 482";
    const QString furgon = "Furgón AB 512 CD";
    const struct
    {
        const char* button;
        std::function<void()> start;
        /// What the end of the action says on the main menu, if anything.
        const char* confirmation;
    } actions[] = {
        {"FindMeGroup", [this] { tap("FindMeGroup"); }, nullptr},
        {"FollowmeGroup", [this] { tap("FollowmeGroup"); }, nullptr},
        {"sendGPSGroup",
         [this] {
             tap("sendGPSGroup");
             waitOutToasts();
             enter("txtdirection", "museo");
             tap("btnSearch");
             tapText("Museo del Oro, Bogotá");
             tap("btnsendGPSPort");
         },
         "sendRouteFavorite.SendedGPS"},
    };
    // A null status stands for no badge at all. Otherwise exactly two are expected, that of the
    // batch and that of the action, so a stray third one fails.
    const auto expectBadges = [this](const char* button, const QString& status) {
        EXPECT_EQ(badgeOf("CmdToCarGroup"), status);
        EXPECT_EQ(badgeOf(button), status);
        EXPECT_EQ(findAll("IconProcesAction").size(), status.isNull() ? 0 : 2);
    };
    signInAs();
    for (const auto& action : actions) {
        SCOPED_TRACE(action.button);
        // Each in a session of its own, so that none takes up what the one before left on the map.
        if (&action != actions) {
            signOut();
            submitCredentials("ana", "ana-2026");
        }
        tap("CmdToCarGroup");
        send("CloseDoorsGroup");
        tap("btnMain");
        // A door command already runs, so the action is followed up beside it and both badges have
        // to show together.
        action.start();
        tap("btnMain");
        expectBadges(action.button, "incourse");

        chooseVehicle(furgon);
        expectBadges(action.button, QString());
        tap("CmdToCarGroup");
        EXPECT_THAT(findAll("IconProcesAction"), testing::IsEmpty()) << "nor on the commands screen";
        tap("btnMain");
        chooseVehicle(camioneta);
        expectBadges(action.button, "incourse");

        // Both end while another vehicle is selected. The confirmation still appears, but the
        // badges wait until their own vehicle is back.
        chooseVehicle(furgon);
        advance(1min);
        if (action.confirmation)
            acknowledge(action.confirmation);
        expectBadges(action.button, QString());
        chooseVehicle(camioneta);
        expectBadges(action.button, "ok");
    }
}

TEST_F(CommandButtonsTest, TheBatchBadgeShowsForEveryVehicleWithACommandInTheBatch)
{
    // This vehicle is otherwise out of coverage, and its command would end in a failure instead of
    // ok.
    vehicle(503).outcome = "SentOk";
    openCommands();
    send("CloseDoorsGroup");
    chooseVehicle("Furgón AB 512 CD");
    send("HornAndBlinkersGroup");
    tap("btnMain");
    const QString vehicles[] = {"Camioneta KLM 482", "Furgón AB 512 CD", "Sedán PBC 7310"};
    // The first pass looks while the batch runs, the second after the minute at the end of the
    // loop body. The Sedán has no command in the batch and must show no badge in either.
    for (const char* status : {"incourse", "ok"}) {
        for (const QString& name : vehicles) {
            chooseVehicle(name);
            EXPECT_EQ(badgeOf("CmdToCarGroup"), name.startsWith(u"Sedán") ? QString() : status)
                << name.toStdString();
        }
        advance(1min);
    }

    // The loop left the Sedán selected, so this command is for 502. It starts a new batch, which
    // drops the finished one and with it the Furgón's badge.
    tap("CmdToCarGroup");
    send("HornGroup");
    tap("btnMain");
    chooseVehicle("Furgón AB 512 CD");
    EXPECT_EQ(badgeOf("CmdToCarGroup"), QString()) << "a new batch";
}

TEST_F(CommandButtonsTest, ACommandThatStillWaitsAtTheSignOutIsNeverSent)
{
    openCommands();
    send("CloseDoorsGroup");
    // The lock is still under way, so this unlock waits its turn when the session ends.
    send("OpenDoorsGroup");
    tap("btnMain");
    signOut();
    submitCredentials("ana", "ana-2026");
    // A minute is enough for the queue to have moved on, so an unlock that survived the sign-out
    // would have been sent to the service.
    advance(1min);
    EXPECT_EQ(countOf("SendDoorsUnlock"), 0);
    EXPECT_FALSE(isShown("IconProcesAction"));
}

TEST_F(CommandButtonsTest, EveryYesToTheHornIsCountedThoughItSoundsOnce)
{
    openCommands();
    send("HornAndBlinkersGroup");
    send("HornAndBlinkersGroup");
    // Time for two deliveries, so a second horn command would have been sent by now. Each of the
    // two answers reports two entries, which makes the 4 below.
    advance(2 * Delivery);
    EXPECT_EQ(countOf("SendHornAndBlinkers"), 1);
    EXPECT_EQ(countOf(StandIn::AnalyticsPath), 4) << "a page view and an event each";
}

TEST_F(CommandButtonsTest, WithoutANetworkTheMapButtonsSaySo)
{
    signInAs();
    setOnline(false);
    // The app needs some seconds to notice the change, hence the wait here and the longer one
    // after the network returns.
    advance(10s);
    EXPECT_EQ(textOf("header/warning"), label("Header.Offline"));
    for (const char* button : {"FindMeGroup", "FollowmeGroup"}) {
        tap(button);
        acknowledge("General.NetworkNotAvailable");
    }
    EXPECT_EQ(screen(), "main");

    setOnline(true);
    advance(20s);
    EXPECT_EQ(textOf("header/warning"), "");
}

TEST_F(CommandButtonsTest, TurningThePhonePutsTheButtonsInOneRow)
{
    openCommands();
    // The two buttons come from different groups, which lie one below the other until the phone is
    // turned. Equal heights of their centres therefore mean a single row.
    const auto areLevel = [this] {
        return centreOf(item("OpenDoorsGroup")).y() == centreOf(item("SpeedAlertOnceGroup")).y();
    };
    EXPECT_FALSE(areLevel());
    // The question is opened before the turn and answered after it, so it has to survive the new
    // layout and still know its command.
    tap("CloseDoorsGroup");
    turn();
    EXPECT_TRUE(areLevel());
    tap("cmdButtonYES");
    EXPECT_EQ(badgeOf("groupFirst/CloseDoorsGroup"), "incourse");
}

TEST_F(CommandButtonsTest, TheSharedPlacesFollowWhatTheSelectedVehicleAllows)
{
    // Lists the buttons in the order of their places, first row before second, with a minus after
    // each disabled one. A row that is not found adds nothing, and children whose names do not end
    // in Group are skipped.
    const auto placed = [this] {
        QStringList names;
        for (const char* name : {"groupFirst", "groupSecond"}) {
            const QQuickItem* row = find(name);
            for (const QQuickItem* slot :
                 row ? row->childItems().front()->childItems() : QList<QQuickItem*>()) {
                if (slot->objectName().endsWith(u"Group"))
                    names << slot->objectName() +
                                 (item(slot->objectName() + "/ActionButton").isEnabled() ? "" : "-");
            }
        }
        return names;
    };
    rememberUser("ana", 502);
    launch();
    // With this answer held back the screen opens before it is known what the vehicle allows, so
    // the six places are filled but disabled.
    service.script("GetUserDeviceShort", Answer::hold());
    submitCredentials("ana", "ana-2026");
    tap("CmdToCarGroup");
    EXPECT_THAT(placed(),
                testing::ElementsAre("OpenDoorsGroup-", "RemoteDisarmGroup-", "ParkingOnceGroup-",
                                     "CloseDoorsGroup-", "HornAndBlinkersGroup-", "SpeedAlertOnceGroup-"));

    // HornGroup and SpeedingAlertGroup take the places that HornAndBlinkersGroup and
    // SpeedAlertOnceGroup have for the Camioneta. RemoteDisarmGroup and ParkingOnceGroup keep
    // theirs but stay disabled.
    const auto sedan = testing::ElementsAre("OpenDoorsGroup", "RemoteDisarmGroup-", "ParkingOnceGroup-",
                                            "CloseDoorsGroup", "HornGroup", "SpeedingAlertGroup");
    service.release();
    settle();
    EXPECT_THAT(placed(), sedan);
    turn();
    EXPECT_THAT(placed(), sedan);

    chooseVehicle("Camioneta KLM 482");
    EXPECT_THAT(placed(),
                testing::ElementsAre("OpenDoorsGroup", "RemoteDisarmGroup", "ParkingOnceGroup",
                                     "CloseDoorsGroup", "HornAndBlinkersGroup", "SpeedAlertOnceGroup"));
}

} // namespace
} // namespace nexavo
