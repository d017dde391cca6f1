/*
 * Runs the single actions (finding, following and sending a destination) and the map's geocoding
 * and traffic requests against a scripted service. A test sets the answers or the vehicle's
 * outcome, starts an action and moves time with advance, then compares the result line, the badge
 * and the calls that were received. The seconds given to advance therefore pin down the time
 * limits, and several tests stop one second short of a limit to check both sides of it.
 */
#include "core/managers/EngineFixture.h"

namespace nexavo {
namespace {

using testing::Each;
using testing::ElementsAre;

struct SingleActionTest : EngineFixture
{
    void SetUp() override
    {
        signIn();
        select(501);
    }
};

TEST_F(SingleActionTest, FindMeWaitsForItsOwnProgressAndKeepsToItsVehicle)
{
    start(EAction::FindMe);
    // The selection moves on while the search for 501 is running. The progress calls and the
    // position found must still belong to 501.
    select(502);
    advance(12s);
    EXPECT_EQ(singleResult(), "OK");
    EXPECT_EQ(badges.actionFindMe, "OK");
    EXPECT_THAT(model.actionsResultsSingle->messageDateSingle().toStdString(),
                testing::StartsWith(" 2026-03-05 09:30:"));
    EXPECT_EQ(model.localizedVehicleId, 501);
    EXPECT_THAT(callsOf("GetFindMeActionExProgress"), Each(Value::array({501})));

    // No progress answer can be read from here on, so the second search can end only by its time
    // limit of 240 seconds.
    service.script("GetFindMeActionExProgress", Answer::result("malformed"), StandIn::Always);
    start(EAction::FindMe);
    select(505);
    advance(239s);
    EXPECT_TRUE(VTResultActionsSingle::isBusy());
    const Value second = Value::array({Value::array({502})});
    // The wildcard stands for the call of the first search. The other two show that the second
    // search sent its command again within its 239 seconds, still for 502 although 505 is selected
    // by now.
    EXPECT_THAT(callsOf("FindMe"), ElementsAre(testing::_, second, second));

    int lines = 0;
    // Counting begins in the last second before the limit, so lines holds just the changes made by
    // giving up, which must be a single one.
    const Watcher giveUp = model.actionsResultsSingle.watch([&] { ++lines; });
    advance(1s);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(singleResult(), "OUTCOVERAGE");
    EXPECT_EQ(badges.actionFindMe, "Error");
    EXPECT_FALSE(model._iscoverage || model._isrunningFindMe);
}

TEST_F(SingleActionTest, AnUnansweredFindMeAsksOnceToBeRunAgain)
{
    int runs = 0;
    const Watcher map = model._executeActionSingleFindMe.watch([&](bool asked) {
        // Adding the bool counts the requests to run again and not the reset to false. The watcher
        // then plays the map's part and starts the search anew.
        runs += asked;
        if (asked)
            start(EAction::FindMe);
    });
    // Two calls in a row are answered late, yet the request to run again may come once only, and
    // the search must still end well.
    service.script("FindMe", Answer::late(10s), 2);
    start(EAction::FindMe);
    advance(30s);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(singleResult(), "OK");
}

TEST_F(SingleActionTest, WithoutANetworkItShowsTheLastKnownPositionOfThatVehicleOnly)
{
    // The last position of 501 is loaded while there is a network. Nothing is loaded for 502, and
    // as its turn comes second, the null expected there also proves that the position of 501 does
    // not linger.
    GetLastPosIncomingMessageByDeviceIdforActionsMapsEvent(501).dispatch();
    advance();
    setOnline(false);
    for (const int id : {501, 502}) {
        select(id);
        start(EAction::FindMe);
        advance(15s);
        EXPECT_TRUE(VTResultActionsSingle::isBusy());
        advance(1s);
        EXPECT_EQ(singleResult(), "OUTCOVERAGE");
        EXPECT_EQ(model.lastPosIncomingMessagebyDeviceIdLocalization != nullptr, id == 501);
    }
}

TEST_F(SingleActionTest, FollowsOneVehicleForFifteenMinutes)
{
    start(EAction::FollowMe);
    advance(8s);
    EXPECT_TRUE(model.isFollowMe);
    EXPECT_EQ(badges.actionFollowme, "OK");

    select(502);
    // The destination goes to another vehicle, and start lowers _isrunningFollowMe for it.
    // Following 501 must go on regardless.
    start(EAction::PNDNavigationCommand);
    // Following still runs 8 + 899 = 907 seconds after the start and has stopped at 908, so its
    // 900 seconds count from when following begins, not from the request. The 90 points come to
    // one every ten seconds.
    advance(899s);
    EXPECT_TRUE(model.isFollowMe);
    EXPECT_EQ(destinationsConfirmed, 1);
    EXPECT_EQ(model.tempArrayFollowMe->size(), 90);
    for (const auto& point : *model.tempArrayFollowMe)
        EXPECT_TRUE(point->Address().endsWith("BOGOTÁ"));

    advance(1s);
    EXPECT_FALSE(model.isFollowMe || model._isrunningFollowMe || model.timerFollowMeActions.running());
}

TEST_F(SingleActionTest, ADestinationThatFailsIsNeverConfirmedThenOrLater)
{
    // Pairs the status that the vehicle reports with the result line expected. "New" is not a
    // final status, so that action runs until its limit of 240 seconds. The badge says "Error" in
    // the three cases; only the result line tells them apart.
    const std::pair<const char*, const char*> outcomes[] = {
        {"Canceled", "CANCELED"}, {"Error", "ERROR"}, {"New", "OUTCOVERAGE"}};
    for (const auto& [status, result] : outcomes) {
        vehicle(501).outcome = status;
        start(EAction::PNDNavigationCommand);
        advance(240s);
        EXPECT_EQ(singleResult(), result);
        EXPECT_EQ(badges.actionSendGps, "Error");
        EXPECT_FALSE(model._isExecutePND);
    }

    // Replaced while the answer that reports its delivery is on its way.
    vehicle(501).outcome = "SentOk";
    start(EAction::PNDNavigationCommand);
    advance(7s);
    // The status request sent within the next two seconds is answered three seconds late, so the
    // answer arrives when FollowMe has already taken over. It must not confirm the destination
    // that was replaced.
    service.script("GetOutgoingMessagesShort", Answer::late(3s));
    advance(2s);
    service.script("FollowMe", Answer::result(Value::array({})));
    start(EAction::FollowMe);
    advance(30s);
    EXPECT_EQ(singleResult(), "ERROR");
    EXPECT_EQ(destinationsConfirmed, 0);
}

TEST_F(SingleActionTest, EveryLineNamesItsActionAlsoOnceItHasEnded)
{
    // The last ends without a network.
    const char* endings[] = {"SentOk", "Error", "Canceled", "New", ""};
    for (const int action : {EAction::FindMe, EAction::FollowMe, EAction::PNDNavigationCommand}) {
        for (const char* ending : endings) {
            vehicle(501).outcome = *ending ? ending : "SentOk";
            // The first character is taken as a bool, so the terminator alone switches the network
            // off and a text switches it on again for the next action.
            setOnline(*ending);
            start(action);
            EXPECT_EQ(model.actionsResultsSingle->ofAction, action);
            advance(240s);
            EXPECT_FALSE(VTResultActionsSingle::isBusy()) << action << ' ' << ending;
            EXPECT_EQ(model.actionsResultsSingle->ofAction, action) << action << ' ' << ending;
        }
    }
}

TEST_F(SingleActionTest, OnlyTheNewestStreetIsShownAndTrafficLeavesTheFlagAlone)
{
    // The first street is answered five seconds late, after the second request has been made. The
    // older answer must not overwrite the newer street.
    service.script("GetReverseGeocoding", Answer::late(5s));
    GetGeocodingEvent({4.6, -74.1}).dispatch();
    advance();
    EXPECT_EQ(model.mapModel->AddressFromReverseGeocoding, ".........");
    GetGeocodingEvent({4.6019, -74.0721}).dispatch();
    advance(5s);
    EXPECT_EQ(callsOf("GetReverseGeocoding").front(), Value::array({"N/A", 4.6, -74.1}));
    EXPECT_EQ(model.mapModel->AddressFromReverseGeocoding, "Carrera 6 15-88, Bogotá");

    // The flag is lowered by hand, so a traffic answer that raised it would be noticed. The
    // corners are given longitude first, unlike the position of GetGeocodingEvent above.
    model._isCoverageNetwork = false;
    GetTrafficAppMobileEvent({{-74.1, 4.7}, {-74, 4.7}, {-74.1, 4.6}, {-74, 4.6}}).dispatch();
    advance();
    EXPECT_EQ(model.mapModel->TrafficMessageArray->first()->TrafficLocationPoint().size(), 4);
    EXPECT_FALSE(model._isCoverageNetwork);
}

TEST_F(SingleActionTest, SendsADestinationLongitudeFirstAndConfirmsItOnce)
{
    start(EAction::PNDNavigationCommand);
    advance(60s);

    const PNDParameters destination{{.X = -74.1, .Y = 4.6}, "Home", "Usetextasaddress"};
    EXPECT_THAT(callsOf("SendPNDNavigationCommand"),
                ElementsAre(Value::array({Value::array({501}), destination.toValue(), nullptr})));
    // The matcher above builds its expectation with toValue itself and would miss swapped keys, so
    // X is read here from the value that was sent.
    EXPECT_EQ(callsOf("SendPNDNavigationCommand").at(0).items().at(1)["Point"]["X"], -74.1);
    EXPECT_EQ(badges.actionSendGps, "OK");
    EXPECT_EQ(model.actionExecuting, EAction::PNDNavigationCommand);
    EXPECT_EQ(destinationsConfirmed, 1);
}

TEST_F(SingleActionTest, ASearchReplacesTheListAlsoWhenItsAnswerIsNull)
{
    const QString operation = "GetGeocodingNearLatitudeAndLongitude";
    service.script(operation, Answer::result(Value::array({Value::object({{"NAME", "Museo"}})})));
    // The answers are used in order: one row first, then null. A null that was ignored would leave
    // the old row in the list and fail the second round.
    service.script(operation, Answer::result(nullptr));
    for (const int rows : {1, 0}) {
        GetGeocodingNearLatitudeAndLongitudeEvent({"museo", 4.6, -74.1}).dispatch();
        advance();
        EXPECT_EQ(model.mapModel->addressGeocodingList->size(), rows);
    }
    EXPECT_THAT(callsOf(operation), Each(Value::array({"museo", 4.6, -74.1})));
}

} // namespace
} // namespace nexavo
