#include "core/managers/EngineFixture.h"

#include <random>

namespace nexavo {
namespace {

using testing::ElementsAre;

struct ActionQueueTest : EngineFixture
{
    void SetUp() override
    {
        // The sign-in has to come first, because `select` looks the vehicle up in the list it
        // fetches.
        signIn();
        select(501);
    }

    // The outer array is the argument list of the call, and the inner one is its single argument,
    // a list of vehicle ids.
    const Value lockedVehicle = Value::array({Value::array({501})});
};

TEST_F(ActionQueueTest, EveryActionEndsInTheResultOfItsMessage)
{
    const Value ids = Value::array({501});
    const struct
    {
        int id;
        bool enable;
        QString operation;
        Value arguments;
        // Middle part of a label name. Switching the speed alert off with the outcome "Error"
        // gives `ActionResult.Speed.Disable.VOC`.
        QString key;
    } actions[] = {
        {EAction::DoorsUnlock, true, "SendDoorsUnlock", Value::array({ids}), "OpenDoors"},
        {EAction::DoorsLock, true, "SendDoorsLock", Value::array({ids}), "CloseDoors"},
        {EAction::HornAndBlinkers, true, "SendHornAndBlinkers", Value::array({ids}), "HornAndBlinkers"},
        {EAction::Horn, true, "SendHorn", Value::array({ids}), "Horn"},
        {EAction::RemoteDisarm, true, "RemoteDisarm", Value::array({ids}), "RemoteDisarm"},
        {EAction::ParkingOnce, true, "SetParkingOnce", Value::array({ids, true}), "ParkingOnce.Enable"},
        {EAction::ParkingOnce, false, "SetParkingOnce", Value::array({ids, false}), "ParkingOnce.Disable"},
        {EAction::SpeedAlertOnce, true, "SetSpeedAlertOnce", Value::array({ids, 72, true}),
         "SpeedOnce.Enable"},
        {EAction::SpeedAlertOnce, false, "SetSpeedAlertOnce", Value::array({ids, 72, false}),
         "SpeedOnce.Disable"},
        {EAction::SpeedAlert, true, "SetSpeedingAlert", Value::array({ids, 72, true}), "Speed.Enable"},
        {EAction::SpeedAlert, false, "SetSpeedingAlert", Value::array({ids, 72, false}), "Speed.Disable"},
    };
    // Pairs the status of the message with the end of the label. "New" has no ending because it is
    // no result: the command runs out of time and is reported as out of coverage.
    const std::pair<QString, QString> outcomes[] = {
        {"SentOk", "OK"}, {"Canceled", "CANCELED"}, {"Error", "VOC"}, {"New", {}}};

    for (const auto& action : actions) {
        for (const auto& [status, keyEnd] : outcomes) {
            SCOPED_TRACE((action.key + ' ' + status).toStdString());
            const bool succeeds = status == u"SentOk";
            const bool silent = status == u"New";
            const QString delivered = standin::dateText(clock.now().addSecs(7));
            // All 44 combinations share one sign-in, so the calls of the one before have to be
            // cleared.
            service.log.clear();
            vehicle(501).outcome = status;

            request(action.id, action.enable);
            // Stops just before the end, when the badge must still say "InProgress". The 5 s that
            // follow lead past it: 239 + 5 is beyond the 240 s limit, and 7 + 5 leaves time to
            // notice the result.
            advance(silent ? 239s : 7s);
            EXPECT_EQ(badgeOf(action.id), "InProgress");
            advance(5s);

            EXPECT_THAT(callsOf(action.operation), ElementsAre(action.arguments));
            EXPECT_EQ(badgeOf(action.id), succeeds ? "OK" : "Error");
            // An unlock leaves the batch badge empty, while the other commands report there as
            // well as in their own badge.
            EXPECT_EQ(badges.actionCommandsToCar,
                      action.id == EAction::DoorsUnlock ? QString() : badgeOf(action.id)());
            const ActionMessagesVO& line = *model.messageActions;
            EXPECT_EQ(line.messageAction, label(silent ? "General.VehicleOutCoverage"
                                                       : "ActionResult." + action.key + '.' + keyEnd) +
                                              vehicle(501).name);
            EXPECT_EQ(line.colorResult, succeeds ? 0xFFFFFFU : 0xFF0000U);
            // Without a result there is no delivery time, so the line carries the date of the
            // vehicle's last report.
            EXPECT_EQ(line.messageDate, silent ? vehicle(501).report()["CreateDateStr"].toText() : delivered);
            EXPECT_FALSE(model.timerCheckActions.running());
        }
    }
}

TEST_F(ActionQueueTest, ABatchRunsInOrderEachCommandForItsOwnVehicleAndChoice)
{
    vehicle(502).outcome = "Error";
    request(EAction::ParkingOnce, true);
    request(EAction::SpeedAlert);
    request(EAction::ParkingOnce, false);
    select(502);
    request(EAction::DoorsLock);
    // The vehicle and the choice are fixed when a command is requested, so this later selection
    // must not redirect any of the four.
    select(505);

    advance(8s);
    // The first command is over by now. Its line must say "Enable", although the same action has
    // since been requested with the opposite choice.
    EXPECT_EQ(model.messageActions->messageAction,
              label("ActionResult.ParkingOnce.Enable.OK") + vehicle(501).name);
    EXPECT_EQ(badges.actionDoorLock, "Wait");
    advance(30s);

    QStringList sent;
    for (const auto& [id, message] : service.fleet.messages)
        sent << message.operation + QString::number(message.vehicleId);
    EXPECT_THAT(sent, ElementsAre("SetParkingOnce501", "SetSpeedingAlert501", "SetParkingOnce501",
                                  "SendDoorsLock502"));
    // The lock of 502 fails, and the batch shows it although its first command succeeded.
    EXPECT_EQ(badges.actionCommandsToCar, "Error");
    // The model keeps the fraction, although the calls in the table above carry 72.
    EXPECT_EQ(model.deviceWithId(501)->SpeedLimit, 72.9);
}

TEST_F(ActionQueueTest, ASendLostWithTheNetworkIsRepeatedButNotAfterFourMinutes)
{
    const Watcher polls = pollAlerts();
    setOnline(false);
    request(EAction::DoorsLock);
    advance(100s);
    setOnline(true);
    advance(30s);
    // One call is all the gateway ever saw, since the attempts made offline did not reach it. The
    // 100 s are well inside the four minutes, so the command is still repeated.
    EXPECT_THAT(callsOf("SendDoorsLock"), ElementsAre(lockedVehicle));
    EXPECT_EQ(badges.actionDoorLock, "OK");

    // The polls keep raising the network flag, so no time-out ever comes.
    service.script("SendDoorsUnlock", Answer::drop(), StandIn::Always);
    request(EAction::DoorsUnlock);
    advance(239s);
    const int attempts = countOf("SendDoorsUnlock");
    // Leads from 239 s to 299 s, across the limit, and no further attempt may be counted after it.
    advance(60s);
    EXPECT_GT(attempts, 1);
    EXPECT_EQ(countOf("SendDoorsUnlock"), attempts);
    EXPECT_EQ(badges.actionDoorUnlock, "Error");
}

TEST_F(ActionQueueTest, ASendLeftInDoubtGoesOutEveryMinuteFourTimesInAll)
{
    const Watcher polls = pollAlerts();
    service.script("SendDoorsLock", Answer::hold(), StandIn::Always);
    request(EAction::DoorsLock);
    advance(1s);
    // The sends go out at about 0, 60, 120 and 180 s and are counted one second later each time. A
    // fifth would fall at 240 s, when the command is given up.
    for (const int sends : {1, 2, 3, 4}) {
        EXPECT_EQ(countOf("SendDoorsLock"), sends);
        advance(60s);
    }
    advance(600s);
    EXPECT_EQ(countOf("SendDoorsLock"), 4);
    // Each send became a message although its answer was held back, so silence from the gateway
    // does not mean that nothing was done.
    EXPECT_EQ(service.fleet.messages.size(), 4U);
    EXPECT_EQ(badges.actionDoorLock, "Error");
}

TEST_F(ActionQueueTest, TimesOutWithoutANetworkBeforeAndAfterTheSend)
{
    request(EAction::DoorsLock);
    request(EAction::Horn);
    // Lets the lock go out while there is still a network; the horn is waiting behind it and has
    // not been sent.
    advance();
    setOnline(false);
    advance(240s);
    EXPECT_EQ(badges.actionDoorLock, "Error");
    // With the network down, this label takes the place of the date.
    EXPECT_EQ(model.messageActions->messageDate, label("Login.Toast.NoNetworkConnection"));

    // The horn gets its turn after the lock has ended, and by now its own four minutes are over
    // too.
    advance(240s);
    EXPECT_EQ(badges.actionHorn, "Error");
    EXPECT_EQ(model.messageActions->messageAction, label("General.VehicleOutCoverage") + vehicle(501).name);
    EXPECT_FALSE(model.timerCheckActions.running());
}

TEST_F(ActionQueueTest, ARefusedSendFailsItsCommandAndTheQueueMovesOn)
{
    // Three ways to refuse: an HTTP error, a fault, and a regular answer whose list of results is
    // empty.
    for (const Answer& refusal :
         {Answer::status(500), Answer::fault("Server.Processing"), Answer::result(Value::array({}))}) {
        service.log.clear();
        service.script("SendDoorsLock", refusal);
        request(EAction::DoorsLock);
        request(EAction::Horn);
        advance(12s);
        // Lock, horn and batch in one string: the horn's success must not hide the earlier failure
        // in the batch badge. The single call below shows that a refusal, unlike a lost send, is
        // not repeated.
        EXPECT_EQ(badges.actionDoorLock() + badges.actionHorn() + badges.actionCommandsToCar(),
                  "ErrorOKError");
        EXPECT_EQ(countOf("SendDoorsLock"), 1);
    }
}

TEST_F(ActionQueueTest, ASendThatIsMerelySlowIsNotRepeated)
{
    const Watcher polls = pollAlerts();
    service.script("SendDoorsLock", Answer::late(40s));
    // The dropped poll lowers the network flag and a later one raises it again, while the lock's
    // answer is still on its way. That alone must not cause a repeat.
    service.script("GetUserPendingAlertsShort", Answer::drop());
    request(EAction::DoorsLock);
    advance(50s);

    EXPECT_EQ(countOf("SendDoorsLock"), 1);
    EXPECT_EQ(badges.actionDoorLock, "OK");
}

TEST_F(ActionQueueTest, ASignOutDropsTheBatchEvenIfAnotherUserSignsInAtOnce)
{
    // The next user signs in either 5 s after the sign-out or with no time in between.
    for (const Duration pause : {5s, 0s}) {
        signIn();
        select(501);
        request(EAction::DoorsLock);
        request(EAction::DoorsUnlock);
        advance();
        LogoutEvent().dispatch();
        advance(pause);
        signIn("bruno");
        // Longer than the four minutes a command may take, so an unlock left in the queue would
        // have gone out or failed by now.
        advance(300s);

        EXPECT_EQ(countOf("SendDoorsUnlock"), 0);
        EXPECT_TRUE(ActionManager::addActionsArray.isEmpty());
        EXPECT_TRUE(badges.actionDoorLock().isNull());
    }
}

TEST_F(ActionQueueTest, StaysTruthfulThroughThousandsOfRandomSteps)
{
    // The seed is fixed and the C++ standard defines the sequence of this generator, so a failure
    // can be repeated. Plain remainders are used because the results of the standard distributions
    // differ between libraries.
    std::mt19937 random(20260305);
    const auto pick = [&](auto choices) { return std::data(choices)[random() % std::size(choices)]; };
    // Has to keep the order of `QueuedAction::all()`, because one index picks the name here and
    // the action to request.
    const QStringList operations{"SendDoorsUnlock", "SendDoorsLock",   "SendHornAndBlinkers",
                                 "RemoteDisarm",    "SetParkingOnce",  "SetSpeedAlertOnce",
                                 "SendHorn",        "SetSpeedingAlert"};
    const std::array vehicleIds{501, 502, 505};
    const Watcher polls = pollAlerts();
    service.chooseAnswer = [&](const QString&) {
        // Built on every call, even if no mishap is chosen, so it always draws a number for the
        // delay. Moving it behind the test for one in eight would change the run that belongs to
        // the seed.
        const std::array mishaps{Answer::late(Duration(random() % 70'000)), Answer::drop(),
                                 Answer::runAndDrop(), Answer::status(500), Answer::body("garbage")};
        return random() % 8 == 0 ? pick(mishaps) : Answer();
    };

    // The test's own account of what was asked for, which the messages at the gateway must match.
    std::deque<std::pair<QString, int>> asked;
    // Index of the first message at the gateway that belongs to the command at the front of
    // `asked`; those before it belong to finished commands.
    std::size_t firstMessage = 0;
    int successes = 0;
    const auto checkFinished = [&](bool succeeded) {
        bool delivered = false;
        // Repeats can leave several messages for one command, and a command that never got through
        // has none. Each one found must carry the operation and the vehicle asked for.
        for (auto entry = std::next(service.fleet.messages.begin(), std::ptrdiff_t(firstMessage));
             entry != service.fleet.messages.end(); ++entry) {
            EXPECT_EQ(std::pair(entry->second.operation, entry->second.vehicleId), asked.front());
            delivered |= entry->second.status() == u"SentOk";
        }
        // A success needs a delivered message. The reverse is allowed: a command may be delivered
        // and still end as an error, for instance if the answers were lost.
        EXPECT_TRUE(delivered || !succeeded);
        successes += succeeded;
        firstMessage = service.fleet.messages.size();
        asked.pop_front();
    };
    Watchers results;
    for (const QueuedAction& action : QueuedAction::all()) {
        // Waiting, running and cleared badges are passed over, so `asked` moves on at a result
        // only.
        results += badgeOf(action.id).watch([&](const QString& badge) {
            if (badge == u"OK" || badge == u"Error")
                checkFinished(badge == u"OK");
        });
    }

    for (int step = 0; step < 3000; ++step) {
        const auto dice = random() % 100;
        // Of 100 throws 14 request a command, 16 select a vehicle, 10 change an outcome, 6 switch
        // the network and 54 just let time pass. While five commands are open, the first 14 fall
        // through to the selection.
        if (dice < 14 && asked.size() < 5) {
            const auto index = random() % operations.size();
            // Noted before the request, so a result that came during the call would already find
            // its entry.
            asked.emplace_back(operations[qsizetype(index)], int(model.selectedDeviceVO->Id));
            request(QueuedAction::all()[index].id, random() % 2);
        } else if (dice < 30) {
            select(pick(vehicleIds));
        } else if (dice < 40) {
            vehicle(pick(vehicleIds)).outcome =
                pick(std::array{"SentOk", "SentOk", "SentOk", "Canceled", "Error", "New"});
        } else if (dice < 46) {
            setOnline(random() % 4 != 0);
        }
        advance(Duration(random() % 4000));
    }

    service.chooseAnswer = {};
    setOnline(true);
    // At most five commands are open, and each ends within 240 s, so six such spans empty the
    // queue with one to spare.
    advance(6 * 240s);
    EXPECT_TRUE(asked.empty() && ActionManager::addActionsArray.isEmpty());
    // If every command failed, the checks above would hold without proving much.
    EXPECT_GT(successes, 10);
}

TEST_F(ActionQueueTest, ARepeatHeldUpByASlowLoginFailsAtFourMinutesAsTheCommandAndNotTheNetwork)
{
    setOnline(false);
    request(EAction::DoorsUnlock);
    advance(222s);
    setOnline(true);
    service.script("login", Answer::late(30s));
    // Raised by hand, since no polls run in this test to do it. The command is then tried again,
    // and that needs the slow login first.
    model._isCoverageNetwork = true;
    // 222 + 17 gives 239 s, one second before the limit. The login would be answered after about
    // 252 s at the earliest, too late for this command.
    advance(17s);
    EXPECT_EQ(badges.actionDoorUnlock, "InProgress");

    advance(1s);
    EXPECT_EQ(badges.actionDoorUnlock, "Error");
    const int logins = countOf("login");
    // Covers the late answer to the login, which must neither send the expired unlock nor change
    // the badge, lower the network flag or start another login.
    advance(120s);

    EXPECT_EQ(countOf("SendDoorsUnlock"), 0);
    EXPECT_EQ(badges.actionDoorUnlock, "Error");
    EXPECT_TRUE(model._isCoverageNetwork);
    EXPECT_EQ(countOf("login"), logins);
    EXPECT_TRUE(ActionManager::addActionsArray.isEmpty());
}

TEST_F(ActionQueueTest, TheBadgeShowsNoSuccessWhileTheSameCommandWaitsForAnotherVehicle)
{
    request(EAction::DoorsLock);
    request(EAction::Horn);
    select(502);
    request(EAction::DoorsLock);
    advance(9s);
    EXPECT_EQ(badges.actionHorn, "InProgress");
    // The lock of 501 is done, but the badge is shared by all vehicles and the lock of 502 is
    // still queued, so "OK" would be premature.
    EXPECT_EQ(badges.actionDoorLock, "Wait");

    advance(20s);
    EXPECT_EQ(badges.actionDoorLock, "OK");
}

TEST_F(ActionQueueTest, TheBatchBadgeIsThatOfTheVehiclesWhoseCommandsItReports)
{
    // Reads the batch badge as it would appear for a given vehicle; the result is null if the
    // batch has nothing to report for it.
    const auto batchFor = [this](double vehicleId) {
        return badges.statusFor(&ActionProcessVO::actionCommandsToCar, vehicleId);
    };
    request(EAction::DoorsUnlock);
    select(502);
    request(EAction::DoorsLock);
    advance(30s);
    EXPECT_EQ(batchFor(502), "OK");
    EXPECT_TRUE(batchFor(501).isNull()) << "an unlock has a badge of its own";

    // A refused send fails the batch, whichever command it was.
    service.script("SendDoorsUnlock", Answer::result(Value::array({})));
    select(501);
    request(EAction::DoorsUnlock);
    advance(12s);
    EXPECT_EQ(batchFor(501), "Error");
    EXPECT_TRUE(batchFor(502).isNull()) << "a new batch";
}

TEST_F(ActionQueueTest, ActionsEndEvenIfNoResultStripWatches)
{
    // Goes straight to the manager and the event instead of through the fixture's `request` and
    // `start`.
    ActionManager::addActions(EAction::DoorsLock);
    VTResultActionsSingle::announceStart(EAction::FindMe, *model.selectedDeviceVO);
    FindMeEvent({501}).dispatch();
    advance(20s);

    EXPECT_EQ(badges.actionDoorLock, "OK");
    EXPECT_EQ(badges.actionFindMe, "OK");
}

TEST_F(ActionQueueTest, NothingIsQueuedWithoutASelectedVehicle)
{
    model.selectedDeviceVO = nullptr;
    ActionManager::addActions(EAction::DoorsUnlock);
    // Longer than a command needs to get its result, so one sent without a vehicle would have left
    // a message by now.
    advance(8s);
    EXPECT_TRUE(ActionManager::addActionsArray.isEmpty() && service.fleet.messages.empty());
}

} // namespace
} // namespace nexavo
