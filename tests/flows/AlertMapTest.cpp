/*
 * Opens the map of an alert as a user does, from the header's pop-up or the list of active alerts,
 * then browses and acknowledges from there. The model keeps the browsed alerts in
 * tempAlertsSelected and the one on screen in selectedDeviceAlertVO. btnBack moves towards the end
 * of that list and btnNext towards its start. Several tests change the service's alerts or delay
 * its answers in between, to see that the browsing position stays valid.
 */
#include "flows/MapFlow.h"

namespace nexavo {
namespace {

using testing::ElementsAre;

/// The remembered vehicle has a speed alert, a parking alert and a text message, in that order.
struct AlertMapTest : MapFlow
{
    void openFromHeader(const QString& alert)
    {
        tap("btnAlerts");
        tapText(alert);
    }

    // Gives an empty text unless exactly one marker is drawn, so comparing the icon also catches a
    // missing or a second marker.
    static QString markerIcon()
    {
        return drawn<MapMarker>().size() == 1 ? drawn<MapMarker>().first()->icon : QString();
    }
    // Refers to the service's own data. A test that edits it during a session also raises
    // alertsVersion, as the poll test below does.
    Value::Array& alerts() { return service.fleet.account("ana")->alerts; }

    static QList<int> idsOf(const AlertList& alerts)
    {
        QList<int> ids;
        for (const Ref<DeviceAlertMobileVO>& alert : alerts)
            ids << static_cast<int>(alert->IncomingMessageId());
        return ids;
    }
    [[nodiscard]] int shown() const
    {
        return static_cast<int>(model.selectedDeviceAlertVO->IncomingMessageId());
    }

    /// The alerts that the button shows one after another, until it can go no further.
    QList<int> stepWith(const QString& button)
    {
        QList<int> ids;
        // Ten steps at most, so a button that is never disabled fails the comparison and does not
        // hang the test.
        for (int step = 0; step < 10 && isEnabled(button); ++step) {
            tap(button);
            ids << shown();
        }
        return ids;
    }
};

TEST_F(AlertMapTest, BrowsesTheVehiclesAlertsWithThePanelThatEachNeeds)
{
    signInAs();
    openFromHeader("Velocidad");
    EXPECT_EQ(map().zoom(), 14);
    // The map opens at zoom 14 and moves one level closer within two seconds.
    advance(2s);
    EXPECT_EQ(map().zoom(), 15);
    EXPECT_EQ(map().tileSetName(), "Columbia");
    EXPECT_EQ(markerIcon(), "map/deviceWarningMarkerMap");
    EXPECT_EQ(textOf("lblSpeed"), "100 km/h");
    EXPECT_FALSE(isEnabled("btnNext"));

    tap("btnBack");
    EXPECT_EQ(markerIcon(), "map/deviceAlertMarkerMap");
    EXPECT_NEAR(map().centre().latitude, alerts()[1]["Latitude"].toNumber(), 1e-6);
    // The third alert is the text message. It uses the other panel and is the end of the list, so
    // btnBack is disabled.
    tap("btnBack");
    EXPECT_EQ(textOf("lblObservacionPND"), alerts()[2]["Label"].toText());
    EXPECT_FALSE(isShown("groupMapsAlerts") || isEnabled("btnBack"));

    openFromHeader("Estacionado");
    EXPECT_TRUE(isShown("groupMapsAlerts") && !isShown("groupPND"));
    tap("btnMain");
    EXPECT_EQ(screen(), "main");
}

TEST_F(AlertMapTest, AcknowledgesOneAfterAnotherWithoutWaitingForThePolls)
{
    signInAs();
    // The three acknowledgments stay unanswered for five seconds, so the steps below cannot rely
    // on the service having removed anything.
    service.script("UpdateIncomingReadAcknowledgment", Answer::late(5s), 3);
    openFromHeader("Velocidad");
    // Kept to tell by identity whether the model holds another list after the acknowledgment.
    const Ref<AlertList> browsed = model.tempAlertsSelected;
    tap("btnAcknowledge");
    EXPECT_EQ(textOf("lblObservacion"), "Alerta Estacionado");
    EXPECT_FALSE(isEnabled("btnNext"));
    EXPECT_NE(model.tempAlertsSelected(), browsed) << "the list is made again from the vehicle's alerts";
    // 7001 is still listed, as its answer is outstanding, but btnNext is disabled and does not
    // lead back to it.
    EXPECT_THAT(idsOf(*model.tempAlertsSelected), ElementsAre(7001, 7002, 7003));
    tap("btnBack");
    tap("btnAcknowledge");
    EXPECT_EQ(textOf("lblObservacion"), "Alerta Estacionado");
    tap("btnAcknowledge");
    EXPECT_EQ(screen(), "main");

    const auto only = [](int id) { return Value::array({Value::array({id})}); };
    // 7001 goes first and 7002 comes up; btnBack leads to 7003, which goes next and brings 7002
    // back. The calls follow the order of the taps, with one id in each.
    EXPECT_THAT(callsOf("UpdateIncomingReadAcknowledgment"), ElementsAre(only(7001), only(7003), only(7002)));
    advance(5s);
    EXPECT_FALSE(isEnabled("btnAlerts"));
}

TEST_F(AlertMapTest, AnAlertOfAVehicleThatIsNoLongerListedIsBrowsedAmongThoseOfAllVehicles)
{
    // The vehicle has left the account while its alert is pending, so no listed vehicle replaces the
    // all-vehicles entry.
    service.fleet.account("ana")->vehicles.removeIf(
        [](const standin::Vehicle& each) { return each.id == 502; });
    signInAs();
    service.script("UpdateIncomingReadAcknowledgment", Answer::late(5s));
    tap("btnAlertActive");
    tapText("Batería baja");
    ASSERT_EQ(screen(), "mapsContainerAlertsMaps");
    ASSERT_EQ(model.selectedDeviceVO->Name(), label("Header.SelectedDevice.All"));

    tap("btnAcknowledge");
    // The alert of the missing vehicle was opened among those of all vehicles, so 7003 follows it.
    // Stepping back from 7001 ends at 7003: the acknowledged alert is not reached again.
    EXPECT_EQ(shown(), 7003);
    EXPECT_THAT(stepWith("btnNext"), ElementsAre(7002, 7001));
    EXPECT_THAT(stepWith("btnBack"), ElementsAre(7002, 7003));
}

TEST_F(AlertMapTest, BrowsingStaysInsideAListThatAPollShrinks)
{
    signInAs();
    openFromHeader(alerts()[2]["Label"].toText());
    // The third alert is on screen when the list shrinks to one, so its old position lies past the
    // end. btnNext must lead to the alert that is left, and from there neither button goes on.
    alerts().resize(1);
    ++service.fleet.account("ana")->alertsVersion;
    advance(10s);

    EXPECT_FALSE(isEnabled("btnBack"));
    tap("btnNext");
    EXPECT_EQ(textOf("lblObservacion"), "Alerta Velocidad");
    EXPECT_FALSE(isEnabled("btnNext") || isEnabled("btnBack"));
}

TEST_F(AlertMapTest, ShowsMilesWithAllTheirDigits)
{
    signInAs("carla", 701);
    openFromHeader("Velocidad");
    // This is what 100 km/h comes to in miles, shown without rounding.
    EXPECT_EQ(textOf("lblSpeed"), "62.13711922373339 mph");
}

} // namespace
} // namespace nexavo
