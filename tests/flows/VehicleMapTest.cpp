/*
 * Follows the find me and follow me actions on the vehicle map, from the command sent to the
 * gateway to the marker, trail and info window that are drawn. Actions go on while the user is on
 * another screen, so many tests leave, let time pass and come back, then use sent() to prove that
 * no extra command went out. expectUsableMap() holds for any way an action ends, with or without a
 * position. The demo takes the same screens through the same steps without sending commands.
 */
#include "core/demo/VTDemoFunctions.h"
#include "flows/MapFlow.h"

#include <QQuickWindow>

namespace nexavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString Camioneta = "Camioneta KLM 482";
const QString Furgon = "Furgón AB 512 CD";
const QString LastPosition = "GetLastPosIncomingMessageByDeviceId";

// With an empty description gMock builds the text of a failure from the matcher's name and its
// argument.
MATCHER_P(Mentions, text, "")
{
    return arg.contains(text);
}

struct VehicleMapTest : MapFlow
{
    // A pin of the trail has a label and no icon, while the vehicle's own marker has an icon and
    // is left out here.
    static QStringList pins()
    {
        QStringList labels;
        for (const Ref<MapMarker>& marker : drawn<MapMarker>()) {
            if (marker->icon.isEmpty())
                labels << marker->label;
        }
        return labels;
    }

    static QString finding(const QString& name)
    {
        return label("mapsContainerActionsMaps.MessageStatus", {name});
    }
    [[nodiscard]] QColor infoColor() const
    {
        return item("infoWindow/title").property("color").value<QColor>();
    }

    /// The vehicles to which an action has been sent, in order.
    [[nodiscard]] QList<int> sent(const QString& operation) const
    {
        QList<int> vehicles;
        for (const Value& call : callsOf(operation))
            vehicles << static_cast<int>(call.items().front().items().front().toNumber());
        return vehicles;
    }

    /// Opens the alert map from the header's list, and comes back with the menu button.
    void lookAtAnAlert()
    {
        tap("btnAlerts");
        tapText("Velocidad");
        ASSERT_EQ(screen(), "mapsContainerAlertsMaps");
        tap("btnMain");
        ASSERT_EQ(screen(), "mapsContainerActionsMaps");
    }

    // The three things a user needs to go on: no dialog left over, a map that reacts and the
    // visible header.
    void expectUsableMap()
    {
        EXPECT_EQ(dialogMessage(), "");
        EXPECT_TRUE(isEnabled("VTMap"));
        EXPECT_TRUE(isShown("headerResults"));
    }
};

TEST_F(VehicleMapTest, FindMeShowsTheVehicleOnItsCountrysTilesWithABlackInfoWindow)
{
    // Without alerts the marker gets the normal icon expected below.
    service.fleet.account("ana")->alerts.clear();
    signInAs();
    tap("FindMeGroup");
    EXPECT_EQ(dialogMessage(), finding(Camioneta));
    EXPECT_FALSE(isEnabled("VTMap"));
    EXPECT_THAT(sent("FindMe"), ElementsAre(501));
    EXPECT_EQ(countOf(StandIn::AnalyticsPath), 2);

    // Scripted only after the screen has been entered, so that the position fetched on entry does
    // not use it up and the one after the action does.
    service.script(LastPosition, Answer::result(Value::object({{"CreateDateStr", "2026-03-05 09:07:59"},
                                                               {"Latitude", 4.6668},
                                                               {"Longitude", -74.056},
                                                               {"Address", "CALLE 80, BOGOTÁ"},
                                                               {"Speed", 42.5}})));
    advance(ActionTime + 1s);
    expectUsableMap();
    // The date is shown month first and its seconds are cut off, not rounded: 09:07:59 becomes
    // 09:07. The address changes from capitals to "Calle 80, Bogotá", and a full stop ends the
    // text.
    EXPECT_EQ(infoText(), label("mapsContainerAlertsMaps.Device") + ' ' + Camioneta + '\n' +
                              label("MapsContainerActionsMaps.Velocidad") + ": 42.5\n" +
                              label("mapsContainerAlertsMaps.Date") + "03/05/26 09:07\n" +
                              label("MapsContainerActionsMaps.ActualPosition") + ": Calle 80, Bogotá.");
    EXPECT_EQ(infoColor(), Qt::black);
    EXPECT_EQ(model._actionsProcess->actionFindMe, EStatusAction::StatusOk);

    waitForTiles();
    // The path holds level, row and column, the last two in hexadecimal. Level 15 has 32768
    // columns, so longitude -74.056 falls in (180 - 74.056) / 360 * 32768 = 9643.3, which is
    // column 9643 or 25ab. Latitude 4.6668 falls in row 15958 or 3e56 of the Web Mercator grid.
    EXPECT_TRUE(std::ranges::any_of(service.received("tile"), [](const auto& tile) {
        return tile.request.path() == "/tiles/Colombia/L15/R00003e56/C000025ab.png";
    }));
    ASSERT_TRUE(vehicleMarker());
    EXPECT_EQ(vehicleMarker()->icon, "map/deviceNormalMarkerMap");

    // The marker stands on the middle of the map: without it, exactly what lies above that point changes.
    tapAt(inWindow({10, 10}));
    // The tap in the corner has closed the info window, which would otherwise be in the picture
    // along with the marker.
    EXPECT_EQ(infoText(), "");
    const QImage with = Stage::current().window().grabWindow();
    map().removeOverlay(vehicleMarker());
    const QImage without = Stage::current().window().grabWindow();
    // Starts empty and grows with each pixel that differs, so it ends as the smallest rectangle
    // around the marker. Its bottom centre, and not its middle, must lie on the centre of the map,
    // within a pixel or two.
    QRect changed;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x)
            changed |= with.pixel(x, y) != without.pixel(x, y) ? QRect(x, y, 1, 1) : QRect();
    }
    EXPECT_NEAR(changed.center().x(), middle().x(), 1);
    EXPECT_NEAR(changed.bottom(), middle().y(), 2);
}

TEST_F(VehicleMapTest, TheMarkerShowsTheGravestAlertOfTheVehicle)
{
    service.fleet.account("ana")->alerts.clear();
    signInAs();
    findVehicle();
    // Alerts add up: the first pass has only the Low one and the second has both, of which High
    // must decide the icon. The tap on joyComponentMap makes the screen draw the marker anew.
    for (const auto& [level, icon] :
         {std::pair{"Low", "map/deviceWarningMarkerMap"}, {"High", "map/deviceAlertMarkerMap"}}) {
        const auto alert = std::make_shared<DeviceAlertMobileVO>();
        alert->Level = level;
        model.tempAlertsSelected->append(alert);
        model._flagexistAlert = EStatusOperation::EXIST;
        tap("joyComponentMap");
        EXPECT_EQ(vehicleMarker()->icon, icon);
    }
}

TEST_F(VehicleMapTest, AVehicleOutOfCoverageIsShownAtItsLastKnownPositionInRed)
{
    signInAs("ana", 503);
    tap("FindMeGroup");
    // The action gives up after four minutes: at 239 s the dialog still stands and at 241 s it has
    // gone.
    advance(239s);
    EXPECT_NE(dialogMessage(), "");
    advance(2s);
    expectUsableMap();
    EXPECT_TRUE(shows(label("General.NetworkMobileNoAvailable")));
    EXPECT_TRUE(infoText().startsWith(label("MapsContainerActionsMaps.LastReport") + " 03/04/26 18:30"));
    EXPECT_THAT(infoText(), Mentions(label("MapsContainerActionsMaps.BeforePosition")));
    EXPECT_EQ(infoColor(), Qt::red);
    EXPECT_EQ(map().tileSetName(), "ValenciaCityVenezuela");
}

TEST_F(VehicleMapTest, WhenTheNetworkIsLostThePositionFetchedOnEntryIsShownInRed)
{
    signInAs();
    service.script("FindMe", Answer::hold());
    tap("FindMeGroup");
    // The position was fetched when the screen was entered, before the network went. The command
    // itself never gets an answer, so that older position is all there is to show.
    setOnline(false);
    advance(18s);
    expectUsableMap();
    EXPECT_THAT(infoText(), Mentions(Camioneta));
    EXPECT_EQ(infoColor(), Qt::red);
    EXPECT_EQ(model._actionsProcess->actionFindMe, EStatusAction::StatusError);
}

TEST_F(VehicleMapTest, ThePositionThatAnotherAccountLeftBehindIsNotDrawn)
{
    signInAs();
    findVehicle();
    // Marks the stored position as that of a vehicle which is not the selected one. The steps
    // below start a new action, then ask about it and decline, and at the end the old position
    // must not have been drawn.
    model.localizedVehicleId = 999;
    tap("btnMain");
    tap("FindMeGroup");
    openDrawer();
    tap("btn_FindMe");
    tap("cmdButtonNO");
    EXPECT_FALSE(vehicleMarker());
    EXPECT_EQ(dialogMessage(), finding(Camioneta));
}

TEST_F(VehicleMapTest, TheDialogGoesWithTheActionEvenIfNoPositionFollows)
{
    signInAs();
    // Each request for a position gets an empty result, so the screen must become usable through
    // the end of the action alone.
    service.script(LastPosition, Answer::result({}), StandIn::Always);
    findVehicle();
    expectUsableMap();
    tap("joyComponentMap");
    expectUsableMap();

    openDrawer();
    // The command stays at New and never completes, so this follow me ends by its time-out of 240
    // s.
    vehicle(501).outcome = "New";
    tap("btn_FollowMe");
    advance(241s);
    expectUsableMap();
    EXPECT_FALSE(vehicleMarker());
}

TEST_F(VehicleMapTest, APositionOutOfRangeIsNotDrawnAndDoesNotMoveTheMap)
{
    signInAs();
    // 95 lies beyond the 90 degrees a latitude can have, and the longitude is not a number.
    service.script(LastPosition, Answer::result(Value::object({{"Latitude", 95}, {"Longitude", "x"}})),
                   StandIn::Always);
    findVehicle();
    expectUsableMap();
    EXPECT_EQ(infoText(), "");
    EXPECT_EQ(map().zoom(), 4);
}

TEST_F(VehicleMapTest, FollowMeAfterFindMeDrawsANumberedTrailThroughToItsEnd)
{
    signInAs();
    findVehicle();
    openDrawer();
    tap("btn_FollowMe");
    EXPECT_THAT(dialogMessage(), Mentions(Camioneta));
    // A new position comes about every 10 s, which makes three by now: three numbered pins and one
    // line of three points, whose last point is where the vehicle's marker stands.
    advance(28s);
    expectUsableMap();
    EXPECT_THAT(pins(), ElementsAre("1", "2", "3"));
    ASSERT_EQ(drawn<MapLine>().size(), 1);
    EXPECT_EQ(drawn<MapLine>().first()->points.size(), 3);
    EXPECT_EQ(drawn<MapLine>().first()->points.last(), vehicleMarker()->position);
    EXPECT_EQ(infoText(), "");

    advance(15min);
    EXPECT_FALSE(model.isFollowMe);
    EXPECT_GE(pins().size(), 90);
    // Counted after the follow me has ended: another minute must not add a request.
    const int asked = countOf(LastPosition);
    advance(1min);
    EXPECT_EQ(countOf(LastPosition), asked);
}

TEST_F(VehicleMapTest, FindMeAsksBeforeItEndsAFollowMeAndALaterFollowMeWorksInFull)
{
    signInAs();
    tap("FollowmeGroup");
    advance(30s);
    openDrawer();
    for (const char* button : {"btn_FollowMe", "btn_FindMe"}) {
        tap(button);
        EXPECT_THAT(dialogMessage(),
                    Mentions(label("mapsContainerActionsMaps.ActionFollowMe") + ' ' + Camioneta));
        tap("cmdButtonNO");
        const qsizetype before = pins().size();
        // Two intervals of the trail, so at least one new pin must appear if declining has left
        // the follow me running.
        advance(20s);
        EXPECT_GT(pins().size(), before);
    }
    EXPECT_THAT(sent("FindMe"), IsEmpty());

    tap("btn_FindMe");
    tap("cmdButtonYES");
    advance(30s);
    EXPECT_THAT(pins(), IsEmpty());
    EXPECT_THAT(infoText(), Mentions(Camioneta));

    tap("btn_FollowMe");
    advance(28s);
    // The numbers begin at 1 again, so nothing of the interrupted trail has been kept.
    EXPECT_THAT(pins(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(sent("FollowMe"), ElementsAre(501, 501));
}

TEST_F(VehicleMapTest, DecliningToInterruptAFindMeLeavesItRunning)
{
    signInAs();
    // The second time the user leaves before it ends, and its result waits to be seen.
    for (const bool leaves : {false, true}) {
        tap("FindMeGroup");
        openDrawer();
        // The screen shows the result that it has not shown yet, and only then does a find me start.
        if (leaves)
            tap("btn_FindMe");
        for (const char* button : {"btn_FollowMe", "btn_FindMe"}) {
            tap(button);
            EXPECT_THAT(dialogMessage(),
                        Mentions(label("mapsContainerActionsMaps.ActionFindMe") + ' ' + Camioneta));
            tap("cmdButtonNO");
        }
        EXPECT_TRUE(model._isrunningFindMe);
        if (leaves)
            tap("btnMain");
        advance(ActionTime + 1s);
        // The user who left has to come back to see the result, and the screen needs a moment to
        // draw it.
        if (leaves) {
            tap("FindMeGroup");
            advance(1s);
        }
        expectUsableMap();
        EXPECT_EQ(infoColor(), Qt::black);
        tap("btnMain");
    }
    // One command for each pass: neither declining nor coming back sends another.
    EXPECT_THAT(sent("FindMe"), ElementsAre(501, 501));
    EXPECT_THAT(sent("FollowMe"), IsEmpty());
}

TEST_F(VehicleMapTest, LeavingAndComingBackTakesUpAFindMeWhereItIs)
{
    signInAs();
    tap("FindMeGroup");
    tap("btnMain");
    EXPECT_EQ(dialogMessage(), "");
    EXPECT_EQ(badgeOf("FindMeGroup"), "incourse");
    tap("FindMeGroup");
    EXPECT_EQ(dialogMessage(), finding(Camioneta));
    advance(ActionTime + 1s);
    EXPECT_THAT(infoText(), Mentions(Camioneta));

    // The second ends while the user is away, and waits to be seen.
    tap("btnMain");
    tap("FindMeGroup");
    tap("btnMain");
    advance(ActionTime);
    tap("FindMeGroup");
    advance(1s);
    expectUsableMap();
    EXPECT_THAT(infoText(), Mentions(Camioneta));
    // The screen was entered four times, but only the first and third entry started an action. The
    // other two took up the one that was running or had just ended.
    EXPECT_THAT(sent("FindMe"), ElementsAre(501, 501));
}

TEST_F(VehicleMapTest, ARestartGoesToTheVehicleOfTheRunningFindMe)
{
    signInAs();
    // The first command gets no answer, so it is sent again within the 20 s. Both must go to 501,
    // although Furgón was picked in between.
    service.script("FindMe", Answer::hold());
    tap("FindMeGroup");
    chooseVehicle(Furgon);
    EXPECT_THAT(dialogMessage(), Mentions(label("mapsContainerActionsMaps.Question2")));
    tap("cmdButtonNO");
    advance(20s);
    EXPECT_THAT(sent("FindMe"), ElementsAre(501, 501));
    EXPECT_THAT(infoText(), Mentions(Camioneta));
}

TEST_F(VehicleMapTest, AFollowMeStaysWithItsVehicleAndTheInfoWindowNamesTheOneDrawn)
{
    signInAs();
    findVehicle();
    tap("btnMain");
    // Makes this vehicle answer, as in the fleet's own setting it does not complete an action.
    vehicle(503).outcome = "SentOk";
    chooseVehicle(Furgon);
    tap("FollowmeGroup");
    advance(28s);
    // Changes the selection in the middle of the follow me. The trail must go on to its fourth
    // pin, with the tiles and the name still those of Furgón.
    chooseVehicle(Camioneta);
    advance(10s);
    EXPECT_THAT(pins(), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(map().tileSetName(), "ValenciaCityVenezuela");
    EXPECT_THAT(vehicleMarker()->name, Mentions(Furgon));
}

TEST_F(VehicleMapTest, NothingIsSentWithoutANetworkOrToAVehicleThatDoesNotAllowIt)
{
    signInAs();
    // Lets the follow me end without success, so that it is no longer running when the next
    // vehicle is chosen.
    vehicle(501).outcome = "Canceled";
    tap("FollowmeGroup");
    advance(ActionTime);
    chooseVehicle("Sedán PBC 7310");
    EXPECT_EQ(toast(), label("mapsContainerActionsMaps.noSupportAction"));
    waitOutToasts();

    openDrawer();
    EXPECT_FALSE(isEnabled("btn_FollowMe"));
    // Set directly in the model, so the refusal must come from this flag before a request is
    // tried.
    model._isCoverageNetwork = false;
    tap("btn_FindMe");
    EXPECT_EQ(toast(), label("General.NetworkNotAvailable"));
    EXPECT_THAT(sent("FollowMe"), ElementsAre(501));
    EXPECT_THAT(sent("FindMe"), IsEmpty());
}

TEST_F(VehicleMapTest, TheDemoFindsAndFollowsItsVehicleWithoutSendingACommand)
{
    enterDemo("Ecuador");
    tap("FindMeGroup");
    EXPECT_NE(dialogMessage(), "");
    advance(20s);
    expectUsableMap();
    EXPECT_THAT(infoText(), Mentions(model.selectedDeviceVO->Name()));
    EXPECT_THAT(infoText(), Mentions(label("mapsContainerAlertsMaps.Date") + VTDemoFunctions::clockText()));
    EXPECT_EQ(map().tileSetName(), "Ecuador");

    openDrawer();
    tap("btn_FollowMe");
    advance(40s);
    // What is added later is drawn on top, so the vehicle's marker must be put back at the end
    // whenever a pin is added.
    EXPECT_EQ(drawn<MapMarker>().last(), vehicleMarker()) << "the trail hides the vehicle";
    tap("btn_FindMe");
    tap("cmdButtonNO");
    tap("btnMain");
    tap("FollowmeGroup");
    // The demo's trail has to survive leaving the screen, coming back and a declined question.
    EXPECT_THAT(pins(), testing::Contains("3"));
    advance(5min);
    expectUsableMap();
    // The demo's drive has 11 points. Five minutes are more than it needs, so the trail must stop
    // there and the action end by itself.
    EXPECT_EQ(pins().size(), 11);
    EXPECT_FALSE(model.isFollowMe);
    EXPECT_EQ(countOf("FindMe") + countOf("FollowMe"), 0);
}

TEST_F(VehicleMapTest, TheDemoReplaysItsWholeDriveAfterALongerRealFollowMe)
{
    signInAs();
    tap("FollowmeGroup");
    advance(4min);
    // A count left over from the real trail would already be past the end of the drive, and the
    // demo would then have nothing to replay.
    ASSERT_GT(model.countIncomings(), 11) << "the real trail must be longer than the demo's drive";
    tap("btnMain");
    signOut();

    enterDemo("Ecuador");
    tap("FollowmeGroup");
    advance(5min);
    EXPECT_EQ(pins().size(), 11);
}

TEST_F(VehicleMapTest, BackFromAnAlertNothingStartsThatTheScreenWouldNotStartOnItsOwn)
{
    signInAs();
    tap("FindMeGroup");
    lookAtAnAlert();
    EXPECT_EQ(dialogMessage(), finding(Camioneta));

    // It ends while the alert is on show, and waits to be seen.
    tap("btnAlerts");
    tapText("Velocidad");
    advance(ActionTime);
    tap("btnMain");
    advance(1s);
    expectUsableMap();
    EXPECT_THAT(infoText(), Mentions(Camioneta));
    // Still the one command from the start, although the map was entered again once during the
    // action and once after it.
    EXPECT_THAT(sent("FindMe"), ElementsAre(501));

    tap("btnMain");
    tap("FollowmeGroup");
    advance(30s);
    const qsizetype before = pins().size();
    lookAtAnAlert();
    EXPECT_EQ(dialogMessage(), "");
    // Long enough for one more position, so the trail must have gone on growing after the visit to
    // the alert.
    advance(10s);
    EXPECT_GT(pins().size(), before);
    EXPECT_THAT(sent("FollowMe"), ElementsAre(501));
    EXPECT_THAT(sent("FindMe"), ElementsAre(501));
}

TEST_F(VehicleMapTest, AFindMeThatGivesUpWhileAnAlertIsOnShowLeavesThatMapWorking)
{
    signInAs();
    vehicle(501).outcome = "New";
    tap("FindMeGroup");
    tap("btnAlerts");
    tapText("Velocidad");
    ASSERT_EQ(screen(), "mapsContainerAlertsMaps");

    // This map never draws a position, so nothing after the time-out would enable it again.
    advance(241s);
    ASSERT_EQ(model.actionsResultsSingle->resultEnumActionStatus(),
              EStatusOperation::IsResultActionOutCoverage);
    EXPECT_TRUE(isEnabled("groupMapsAlerts"));
    const int zoom = map().zoom();
    // Being enabled is not enough: a zoom and a drag show that the map really responds to the
    // user.
    tap("ZoomIn");
    EXPECT_EQ(map().zoom(), zoom + 1);
    const GeoPoint centre = map().centre();
    drag(middle(), middle() + QPoint(80, 40));
    EXPECT_NE(map().centre(), centre);
}

TEST_F(VehicleMapTest, ADestinationThatFailsDuringAFollowMeDoesNotEndIt)
{
    signInAs();
    tap("FollowmeGroup");
    advance(30s);
    // Set once the follow me is under way, so that only the destination sent next fails.
    vehicle(501).outcome = "Error";
    // A finger held for two seconds on a spot away from the vehicle sets a destination there,
    // which btnSend then sends.
    const QPoint finger = middle() + QPoint(60, 120);
    press(finger);
    advance(2s);
    release(finger);
    advance(1s);
    tap("btnSend");
    advance(ActionTime);
    ASSERT_EQ(model._actionsProcess->actionSendGps, EStatusAction::StatusError);

    const qsizetype before = pins().size();
    advance(20s);
    // The failure is reported, but it belongs to the destination: the follow me keeps running, its
    // trail grows and it is not sent again.
    EXPECT_TRUE(shows(label("General.NetworkMobileNoAvailable")));
    EXPECT_TRUE(model._isrunningFollowMe);
    EXPECT_GT(pins().size(), before);
    EXPECT_EQ(infoText(), "");
    lookAtAnAlert();
    EXPECT_EQ(dialogMessage(), "");
    EXPECT_THAT(sent("FollowMe"), ElementsAre(501));
}

} // namespace
} // namespace nexavo
