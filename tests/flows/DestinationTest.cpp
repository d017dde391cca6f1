/*
 * Searches for destinations, shows them on the map and sends them to the vehicle. Places come from
 * the service, from the web provider, from a finger held on the map or, in the demo, from the
 * streets of its drive, and each source has its own rules for the reference, the failures and the
 * late answers. A test opens the search, scripts the answers, and follows one row up to the send.
 * Toasts are waited out between steps, because the next check would otherwise read the previous
 * notice.
 */
#include "core/settings/VTSettings.h"
#include "flows/MapFlow.h"

#include <QQuickWindow>
#include <QTest>

namespace nexavo {
namespace {

using testing::ElementsAre;

struct DestinationTest : MapFlow
{
    // Without a fix, opening the search brings up a notice. It is waited out unread, so a test
    // that wants to check it has to tap the button itself.
    void openSearch()
    {
        tap("sendGPSGroup");
        waitOutToasts();
    }

    void search(const QString& text)
    {
        enter("txtdirection", text);
        tap("btnSearch");
    }

    void hold(QPoint point)
    {
        press(point);
        // The press has to last before the finger is lifted, or it would count as a tap.
        advance(2s);
        release(point);
    }

    /// Expects that toast, and waits until it has gone.
    void expectNotice(const QString& key)
    {
        EXPECT_EQ(toast(), label(key));
        waitOutToasts();
    }

    [[nodiscard]] QByteArray lastTarget(const QString& path) const
    {
        return service.received(path).last().request.target;
    }
    [[nodiscard]] int rows() const { return item("lstPointDirections").property("count").toInt(); }

    // Checks the latest command sent for vehicle 501: the vehicles, the place and the reference. X
    // is the longitude and Y the latitude. It then lets the action finish and closes the
    // confirmation, so the screen is free again when it returns.
    void expectSent(GeoPoint point, const QString& text, const Value& reference)
    {
        const Value::Array sent = service.received("SendPNDNavigationCommand").last().arguments;
        EXPECT_EQ(sent[0], Value::array({501}));
        // A held point has gone through the map's conversion from pixels, so the coordinates are
        // compared with a tolerance.
        EXPECT_NEAR(sent[1]["Point"]["Y"].toNumber(), point.latitude, 1e-9);
        EXPECT_NEAR(sent[1]["Point"]["X"].toNumber(), point.longitude, 1e-9);
        EXPECT_EQ(sent[1]["RoutingTextInfo"], text);
        EXPECT_EQ(sent[1]["TextOpCode"], "Usetextasaddress");
        EXPECT_EQ(sent[2], reference);
        EXPECT_TRUE(isShown("biActionsProgressSingle"));
        advance(ActionTime);
        acknowledge("sendRouteFavorite.SendedGPS");
    }

    const GeoPoint museum{4.6019, -74.0721};
};

TEST_F(DestinationTest, TheServiceSearchesAroundThePhoneAndItsRowIsSent)
{
    phone.placeAt({4.65, -74.06});
    signInAs();
    openSearch();
    // The text is still empty here, which brings up a dialog instead of a search.
    tap("btnSearch");
    acknowledge("sendRouteFavorite.AlertInput");
    search("nowhere");
    expectNotice("sendRouteFavorite.SearchPoint.Results");

    search("museo");
    EXPECT_EQ(callsOf("GetGeocodingNearLatitudeAndLongitude").back(), Value::array({"museo", 4.65, -74.06}));
    // Rows are listed but none is chosen yet, so the button may only remind the user to choose
    // one.
    tap("btnsendGPSPort");
    expectNotice("sendRouteFavorite.SendAction.Selected");
    tapText("Museo del Oro, Bogotá");
    tap("btnsendGPSPort");
    // The reference depends on where the row came from: the service's own identifier here, an
    // empty text for a web result, and null where there is none.
    expectSent(museum, "Museo del Oro, Bogotá", "place-museo-del-oro");
}

TEST_F(DestinationTest, WithoutAFixBothProvidersSearchAroundTheVehicle)
{
    signInAs("bruno", 601);
    // With no fix, the last known position of the vehicle takes the place of the phone's as the
    // centre of the search.
    const GeoPoint at = model.lastPosforGeolocalizationbyDeviceId->point();
    tap("sendGPSGroup");
    expectNotice("sendRouteFavorite.noSupportGPS.Info");
    // The busy picture stays until the answer, although no fix was waited for.
    const auto expectBusyUntilAnswered = [this] {
        EXPECT_TRUE(isShown("_btnIconSearch") && !isEnabled("btnSearch"));
        advance(5s);
        EXPECT_FALSE(isShown("_btnIconSearch"));
    };
    service.script("GetGeocodingNearLatitudeAndLongitude", Answer::late(5s));
    search("parque");
    expectBusyUntilAnswered();
    EXPECT_THAT(callsOf("GetGeocodingNearLatitudeAndLongitude"),
                ElementsAre(Value::array({"parque", at.latitude, at.longitude})));

    tap("btnGMProvider");
    // Changing the provider empties the list but keeps the text, so the next search needs no
    // typing.
    EXPECT_EQ(rows(), 0);
    service.script(StandIn::PlacesPath, Answer::late(5s));
    tap("btnSearch");
    expectBusyUntilAnswered();
    const standin::Request request = service.received(StandIn::PlacesPath).last().request;
    EXPECT_EQ(request.field("name"), "parque");
    // The field holds latitude and longitude separated by a comma, and only the first part is
    // compared, as a number and not as text.
    EXPECT_EQ(request.field("location").section(u',', 0, 0).toDouble(), at.latitude);
}

TEST_F(DestinationTest, AWebResultIsShownOnTheMapSentFromThereAndFoundAgainOnReturn)
{
    phone.placeAt({4.65, -74.06});
    signInAs();
    openSearch();
    tap("btnGMProvider");
    search("a");
    EXPECT_EQ(rows(), 11);
    search("Bolívar & 7*~");
    // The text has to be escaped: a bare ampersand would end the keyword early. The í becomes
    // %C3%AD, a space becomes a plus sign, and the asterisk and the tilde stay as they are.
    EXPECT_EQ(lastTarget(StandIn::PlacesPath),
              "/maps/api/place/search/"
              "json?location=4.65,-74.06&radius=50000&keyword=Bol%C3%ADvar+%26+7*~&sensor=true&key=" +
                  VTSettings::GooglePlacesKey().toUtf8());

    search("del oro");
    EXPECT_TRUE(shows("Museo del Oro ( Carrera 6 15-88, Bogotá ) "));
    // The see-more row sends the same text to the geocoder, whose results replace the list.
    tapText(label("SendRouteFavorite.SeeMore"));
    EXPECT_EQ(lastTarget(StandIn::GeocodePath), "/maps/api/geocode/xml?address=del+oro&sensor=false");
    tapText("CO,Bogotá,Carrera 6,15-88");
    ASSERT_EQ(screen(), "mapsContainerGPS");
    EXPECT_EQ(map().zoom(), 17);
    EXPECT_NE(map().tileSetName(), "Columbia");
    // The view's position is converted to the window's before it is compared with the middle. A
    // pixel of difference is allowed for rounding.
    EXPECT_LT((inWindow(map().toView(museum)) - middle()).manhattanLength(), 2);
    EXPECT_TRUE(shows("CO,Bogotá,Carrera 6,15-88"));

    tap("btnSendtoGPS");
    expectSent(museum, "CO,Bogotá,Carrera 6,15-88", "");
    tap("btnMain");
    // Returning from the map has to restore the whole search: the text, the rows and the chosen
    // provider.
    EXPECT_EQ(textOf("txtdirection"), "del oro");
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(item("btnGMProvider").property("selected").toBool());
    EXPECT_FALSE(isShown("lblResultsActionsSingle"));

    tapText("CO,Bogotá,Carrera 6,15-88");
    ASSERT_EQ(screen(), "mapsContainerGPS");
    EXPECT_TRUE(isShown("lblResultsActionsSingle")) << "the map shows the line of the finished send";
    EXPECT_TRUE(textOf("lblResultsActionsSingle").startsWith(label("sendRouteFavorite.MessageActionSend")));
    EXPECT_FALSE(isShown("biActionsProgressSingle"));
}

TEST_F(DestinationTest, TheMapShowsTheLineOfASendAndOfNoOtherAction)
{
    phone.placeAt({4.65, -74.06});
    signInAs();
    findVehicle();
    // Finding the vehicle leaves a finished result in the model that the send also reports
    // through. If it were not there, the hidden header below would prove nothing.
    ASSERT_EQ(model.actionsResultsSingle->messageStatusSingle(), " OK");
    tap("btnMain");
    openSearch();
    search("parque");
    tapText("Parque de la 93, Bogotá");
    tap("btnviewMapPort");
    ASSERT_EQ(screen(), "mapsContainerGPS");
    EXPECT_FALSE(isShown("headerResults")) << textOf("lblResultsActionsSingle").toStdString();

    tap("btnSendtoGPS");
    const QString sending = label("sendRouteFavorite.MessageActionSend") + " Camioneta KLM 482";
    EXPECT_EQ(textOf("lblResultsActionsSingle"), sending);
    EXPECT_TRUE(isShown("biActionsProgressSingle"));
    advance(ActionTime);
    acknowledge("sendRouteFavorite.SendedGPS");
    // The end of the action leaves the text as it was and fills in the status beside it.
    EXPECT_EQ(textOf("lblResultsActionsSingle"), sending);
    EXPECT_EQ(textOf("lblStatusActionsSingle"), " OK");
}

TEST_F(DestinationTest, EveryWebSearchEnds)
{
    signInAs();
    openSearch();
    tap("btnGMProvider");
    const char* unavailable = "sendRouteFavorite.googleServiceNoAvailable";
    // The notices of a place search and of a see-more. Only the place search has a watchdog: the see-more
    // that hears nothing ends when its request gives up.
    const std::tuple<Answer, const char*, const char*> failures[] = {
        {Answer::body("{ not json"), unavailable, unavailable},
        {Answer::body(R"({"status": "OK", "results": [{"name": "No coordinates"}]})"), unavailable,
         unavailable},
        {Answer::status(500), unavailable, unavailable},
        {Answer::hold(), "Login.Toast.NoNetworkConnection", unavailable},
    };
    for (const auto& [answer, placesNotice, seeMoreNotice] : failures) {
        for (const bool seeMore : {false, true}) {
            // In the see-more pass the place search gets its default answer, because it has to
            // list the row that is tapped next.
            service.script(seeMore ? StandIn::GeocodePath : StandIn::PlacesPath, answer);
            search("del oro");
            if (seeMore)
                tapText(label("SendRouteFavorite.SeeMore"));
            if (answer.kind == Answer::Kind::Hold) {
                // Both kinds of request end after 60 seconds: at 59 the button is still disabled,
                // at 60 the notice has come.
                advance(59s);
                EXPECT_FALSE(isEnabled("btnSearch")) << seeMore;
                advance(1s);
            }
            expectNotice(seeMore ? seeMoreNotice : placesNotice);
            EXPECT_TRUE(isEnabled("btnSearch") && rows() == 0) << seeMore;
        }
    }

    // Kept out of the table because this failure has its own notice and leaves one row in the list
    // instead of none.
    service.script(StandIn::PlacesPath, Answer::body(R"({"status": "OVER_QUERY_LIMIT"})"));
    search("del oro");
    expectNotice("sendRouteFavorite.GooglePlaces.OverQuery");
    EXPECT_EQ(rows(), 1);
}

TEST_F(DestinationTest, ASeeMoreTappedDuringASearchIsNotCutShortByThatSearchsWatchdog)
{
    signInAs();
    openSearch();
    tap("btnGMProvider");
    search("del oro");
    service.script(StandIn::PlacesPath, Answer::hold());
    tap("btnSearch");
    // The place search began 40 seconds ago and its watchdog is due at 60. The see-more starts now
    // and is answered after 30 seconds, at 70. Silence at 60 shows that the old watchdog was
    // stopped, and the rows at 70 that the answer was still wanted.
    advance(40s);

    // The list of the search before is still on show, and its see-more replaces the search that runs.
    service.script(StandIn::GeocodePath, Answer::late(30s));
    tapText(label("SendRouteFavorite.SeeMore"));
    advance(20s);
    EXPECT_TRUE(toast().isNull());
    advance(10s);
    EXPECT_GT(rows(), 0);
    EXPECT_TRUE(isEnabled("btnSearch"));
}

TEST_F(DestinationTest, ASearchThatWasEditedEndsSilentlyAndItsLateAnswerIsDropped)
{
    signInAs();
    openSearch();
    tap("btnGMProvider");
    service.script(StandIn::PlacesPath, Answer::late(70s));
    search("museo");
    // Editing the text does not stop the search that runs, so the button stays disabled until the
    // watchdog ends it. No notice appears, since the text it was about is gone.
    enter("txtdirection", "parque");
    EXPECT_FALSE(isEnabled("btnSearch"));
    advance(60s);
    EXPECT_TRUE(toast().isNull());

    // The new search is held, so any row could only come from the old one. Its answer is due 70
    // seconds after the first search, and the clock stops at 80.
    service.script(StandIn::PlacesPath, Answer::hold());
    tap("btnSearch");
    advance(20s);
    EXPECT_EQ(rows(), 0);
}

TEST_F(DestinationTest, ARowIsReadByItsOwnKindAndItsNameIsNeverMarkup)
{
    signInAs();
    openSearch();
    const QString name = "<b>Café</b> <img src='x'>";
    service.script("GetGeocodingNearLatitudeAndLongitude",
                   {Answer::Kind::Result,
                    Value::array({Value::object({{"NAME", "Nowhere"}}),
                                  Value::object({{"NAME", name}, {"X", -74.0721}, {"Y", 4.6019}})}),
                    {},
                    5s});
    search("caf");
    type("é");
    // The text and the provider both change before the answer arrives. The row must still be read
    // as one of the service, not by the format of the provider now selected.
    enter("txtdirection", "café");
    tap("btnGMProvider");
    advance(5s);
    ASSERT_EQ(rows(), 1);

    tapText(name);
    // Plain text shows the tags as they are written instead of interpreting them or loading the
    // picture they name.
    EXPECT_EQ(item("infoWindow/content").property("textFormat").toInt(), Qt::PlainText);
    tap("btnSendtoGPS");
    expectSent(museum, name, nullptr);
}

TEST_F(DestinationTest, ASendIsRefusedWithoutTheCapabilityOrTheNetwork)
{
    signInAs("ana", 502);
    openSearch();
    search("del oro");
    // Aims 20 pixels below the top edge of the list, inside its first row: half the height up from
    // the centre, then 20 down. A list 400 pixels high gives a point 180 above its centre.
    const QPoint row = centreOf(item("lstPointDirections")) -
                       QPoint(0, qRound(item("lstPointDirections").height() / 2) - 20);
    QTest::mouseDClick(&app->stage().window(), Qt::LeftButton, {}, row);
    settle();
    ASSERT_EQ(screen(), "mapsContainerGPS");
    EXPECT_EQ(map().tileSetName(), "Columbia");
    // The vehicle 502 lacks the capability, and this is found out before anything is sent.
    tap("btnSendtoGPS");
    expectNotice("sendRouteFavorite.noSupportGPS");

    waitForTiles();
    setOnline(false);
    advance(10s);
    tap("btnSendtoGPS");
    expectNotice("General.NetworkNotAvailable");
    EXPECT_EQ(countOf("SendPNDNavigationCommand"), 0);
}

TEST_F(DestinationTest, AHeldPlaceIsSentOnceItsStreetIsKnown)
{
    signInAs();
    tap("btnAlerts");
    tapText("Estacionado");
    advance(3s);
    service.script("GetReverseGeocoding",
                   {Answer::Kind::Result, Value::array({Value::object({{"STREET", "Calle 85"}})}), {}, 20s});
    const QPoint finger = middle() + QPoint(40, -60);
    // The position under the finger has to be taken before the hold, because the map then moves
    // the held place to its middle.
    const GeoPoint held = map().toGeo(map().mapFromScene(finger));
    hold(finger);
    EXPECT_EQ(textOf("titleDisplay"), held.toString());
    EXPECT_LT((centreOf(item("customMarker")) - middle()).manhattanLength(), 3);

    // The street takes 20 seconds to arrive. Until then the place has no text to send, so the tap
    // only brings up a notice and the marker stays.
    tap("btnSend");
    expectNotice("sendRouteFavorite.SendAction.Selected");
    advance(20s);
    tap("btnSend");
    EXPECT_FALSE(isShown("customMarker"));
    expectSent(held, "Calle 85", nullptr);

    hold(finger);
    // A drag that starts on the marker's title also takes the marker away.
    drag(centreOf(item("titleDisplay")), middle());
    EXPECT_FALSE(isShown("customMarker"));
}

TEST_F(DestinationTest, TheDemoSearchesTheWebAndConfirmsItsOwnSend)
{
    enterDemo();
    openSearch();
    search("del oro");
    // The demo has no choice of provider: the web search is the one in use and the button is
    // disabled.
    EXPECT_FALSE(isEnabled("btnGMProvider"));
    tapText("Museo del Oro ( Carrera 6 15-88, Bogotá ) ");
    tap("btnSendtoGPS");
    advance(8s);
    acknowledge("sendRouteFavorite.SendedGPS");
    // The confirmation appears although the service received no command, because the demo plays
    // the send by itself.
    EXPECT_EQ(countOf("SendPNDNavigationCommand"), 0);
}

TEST_F(DestinationTest, WithNoNetworkAtAllTheDemoOffersTheStreetsOfItsDriveAndSendsOne)
{
    setOnline(false);
    enterDemo();
    openSearch();
    search("carrera 7");
    EXPECT_TRUE(toast().isNull());
    ASSERT_EQ(rows(), 1);
    tapText("Carrera 7 # 74-2 Bogotá, Cundinamarca, Colombia");
    ASSERT_EQ(screen(), "mapsContainerGPS");
    tap("btnSendtoGPS");
    advance(8s);
    acknowledge("sendRouteFavorite.SendedGPS");
    EXPECT_EQ(model._actionsProcess->actionSendGps(), EStatusAction::StatusOk);

    tap("btnMain");
    // Case does not matter, so CALLE 81 finds its two streets. The text museo gets the same eleven
    // rows as Bogota instead of an empty list.
    const std::pair<const char*, int> searches[] = {{"CALLE 81", 2}, {"Bogota", 11}, {"museo", 11}};
    for (const auto& [text, found] : searches) {
        search(text);
        EXPECT_EQ(rows(), found) << text;
    }
    setOnline(true);
    // The network is back but the web search keeps failing. The streets of the drive have to step
    // in here as well, and a part of an address is enough to find one.
    service.script(StandIn::PlacesPath, Answer::drop(), StandIn::Always);
    search("calle 76 # 9");
    ASSERT_EQ(rows(), 1);
    tapText("Calle 76 # 9-2 Bogotá, Cundinamarca, Colombia");
    tap("btnSendtoGPS");
    advance(8s);
    acknowledge("sendRouteFavorite.SendedGPS");
    EXPECT_EQ(countOf("SendPNDNavigationCommand"), 0);
}

} // namespace
} // namespace nexavo
