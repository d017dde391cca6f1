/*
 * Follows alerts from the service to the phone's notifications, the header's pop-up, the list of
 * active alerts and the map, and back to the service as acknowledgments. Tests change Ana's
 * account and then let ten seconds pass, since the app learns of a change by polling. Ticks and
 * texts are read from the rows on screen, and the phone records what was posted, vibrated or
 * cancelled. An alert counts as new when the number of alerts grows, so a test has to keep track
 * of how many are pending.
 */
#include "core/settings/Stores.h"
#include "flows/Flow.h"

#include <ctime>

namespace nexavo {
namespace {

using Kind = standin::Fleet::AlertKind;
using testing::ElementsAre;

constexpr auto AlertMap = "mapsContainerAlertsMaps";
constexpr auto Acknowledgment = "UpdateIncomingReadAcknowledgment";

/// Ana starts with the alerts 7001 to 7003 of vehicle 501, and 7004 of vehicle 502.
struct AlertsTest : Flow
{
    standin::Account& ana() { return *service.fleet.account("ana"); }
    void poll() { advance(10s); }

    // Polls before it returns, so the app has already seen the alert when the test goes on.
    int raise(int vehicleId, Kind kind = Kind::Speed)
    {
        const int id = service.fleet.raiseAlert(ana(), vehicleId, kind);
        poll();
        return id;
    }

    void keepOnly(int count)
    {
        ana().alerts.resize(count);
        // Resizing the array leaves the version as it was, so it is raised by hand to mark the
        // change for the poll.
        ++ana().alertsVersion;
        poll();
    }

    void actOn(const Notification& notification)
    {
        // Passes on the notification's data as the phone does when the user acts on it.
        phone.action.notify(notification.actionData);
        settle();
    }

    void expectMapOf(int alertId, int vehicleId)
    {
        // A failed assertion leaves this helper only: the model is then not read, but the calling
        // test goes on.
        ASSERT_EQ(screen(), AlertMap);
        EXPECT_EQ(model.selectedDeviceAlertVO->IncomingMessageId(), alertId);
        EXPECT_EQ(model.selectedDeviceVO->Id(), vehicleId);
    }

    [[nodiscard]] QStringList column(const QString& name) const
    {
        QStringList texts;
        for (const QQuickItem* cell : findAll(name))
            texts.append(cell->property("text").toString());
        return texts;
    }

    /// A character for each row: "x" when it is ticked, else "-".
    [[nodiscard]] QString ticks() const
    {
        QString marks;
        for (const QQuickItem* box : findAll("knowAlerts"))
            marks += box->property("checked").toBool() ? u'x' : u'-';
        return marks;
    }

    // Rows count from 0 in the order of ticks, so row 2 is the third character there.
    void tick(int row) { tap(*findAll("knowAlerts").at(row)); }
    static QString noticeOf(const QString& kind)
    {
        return label("Setup.Alert.InsufficientData.Header") + ' ' + kind;
    }
};

TEST_F(AlertsTest, ANewAlertIsAnnouncedOnceOnAnyScreenAndLeadsToItsMap)
{
    // With the order reversed, the newest alert no longer comes last. Sign-in must still announce
    // that one, 7004, and none of the other three.
    std::ranges::reverse(ana().alerts);
    signInAs();
    ASSERT_EQ(phone.posted.size(), 1);
    EXPECT_EQ(phone.posted[0].title, "Batería baja");

    tap("CmdToCarGroup");
    const int id = raise(502);
    // A further poll without a new alert must not announce the same one again, so two posts and
    // two vibrations are expected in all.
    poll();
    EXPECT_THAT(phone.vibrations, ElementsAre(2s, 2s));
    ASSERT_EQ(phone.posted.size(), 2);
    const Notification notification = phone.posted[1];
    EXPECT_EQ(notification.title, noticeOf("Velocidad"));
    EXPECT_EQ(notification.body,
              label("mapsContainerAlertsMaps.Date") + ana().alerts.back()["CreatedStr"].toText());
    EXPECT_TRUE(notification.fireDate.isValid());

    actOn(notification);
    expectMapOf(id, 502);
    // The older notification arrives while a map is open. It is cancelled like the first, but the
    // map keeps its alert.
    actOn(phone.posted[0]);
    expectMapOf(id, 502);
    EXPECT_EQ(phone.cancellations, 2);
}

TEST_F(AlertsTest, OnAnIPhoneOnlyTheSecondEventForAnAlertOpensIt)
{
    phone.facts.platform = Device::Platform::IOS;
    signInAs();
    const int id = raise(503, Kind::Parking);
    const Notification notification = phone.posted.last();
    EXPECT_EQ(notification.title, "Estacionado");
    EXPECT_TRUE(
        notification.body.startsWith(noticeOf("Estacionado\n") + label("mapsContainerAlertsMaps.Date")));
    EXPECT_FALSE(notification.fireDate.isValid());

    // This event belongs to another alert and must not count as the first one for the new alert.
    // Of the two events that follow for the new alert, the first changes nothing and the second
    // opens the map.
    actOn(phone.posted.first());
    actOn(notification);
    EXPECT_EQ(screen(), "main");
    actOn(notification);
    expectMapOf(id, 503);
}

TEST_F(AlertsTest, AStaleNotificationOpensNothing)
{
    signInAs();
    // Drops the fourth alert, 7004, which is the one that was announced. Its notification then has
    // no alert to open, though its vehicle 502 is selected all the same.
    keepOnly(3);
    actOn({});
    actOn(phone.posted.last());
    EXPECT_EQ(screen(), "main");
    EXPECT_EQ(model.selectedDeviceVO->Id(), 502);

    // This alert does exist, but after signing out its notification must not lead past the login
    // screen.
    raise(501);
    signOut();
    actOn(phone.posted.last());
    EXPECT_EQ(screen(), "loginView");
}

TEST_F(AlertsTest, OnlyAGrowingCountIsAnnouncedAndOnlyWithVibrationOn)
{
    signInAs();
    // The number falls from four to one and grows to two, then falls to none and grows to one. A
    // fall is silent, but it must lower the number that the next poll compares with, or the alert
    // raised after it would go unannounced.
    for (const int left : {1, 0}) {
        phone.posted.clear();
        keepOnly(left);
        EXPECT_EQ(phone.posted.size(), 0);
        raise(501);
        EXPECT_EQ(phone.posted.size(), 1);
    }
    // With vibration off the notification is left out as well. The one post is from the last
    // round, and the three vibrations are from sign-in and the two rounds.
    Datos::store().set(Datos::VibrationVal, false);
    raise(501);
    EXPECT_EQ(phone.posted.size(), 1);
    EXPECT_EQ(phone.vibrations.size(), 3);
}

TEST_F(AlertsTest, APhoneWithoutNotificationsStillVibrates)
{
    phone.hasNotifications = false;
    signInAs();
    EXPECT_EQ(phone.vibrations.size(), 1);
    EXPECT_EQ(model.BnadNumberAlerts(), 0);
}

TEST_F(AlertsTest, TheHeadersPopUpListsTheVehiclesAlertsAndOpensOne)
{
    signInAs();
    const QString cancel = label("General.Button.Cancel");
    tap("btnAlerts");
    // Three alerts of vehicle 501 and the cancel entry. 7004 belongs to 502 and is not offered
    // here.
    EXPECT_EQ(item("_optionsList").property("count"), 4);
    EXPECT_FALSE(shows("Batería baja"));
    tapText(cancel);
    tap("btnAlerts");
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(isShown("_optionsList"));
    EXPECT_EQ(screen(), "main");

    for (int more = 0; more < 3; ++more)
        raise(501);
    tap("btnAlerts");
    // With six alerts the pop-up offers cancel twice.
    EXPECT_EQ(visibleTexts().count(cancel), 2);
    tapText("Estacionado");
    expectMapOf(7002, 501);

    // No second map comes on top of the first.
    tap("btnAlerts");
    tapText(ana().alerts[2]["Label"].toText());
    expectMapOf(7003, 501);
    // A single tap leads back to the main screen, which shows that the second map did not stack on
    // the first.
    tap("btnMain");
    EXPECT_EQ(screen(), "main");
}

TEST_F(AlertsTest, TheListOpensOnAllVehiclesAndThePickerNarrowsIt)
{
    signInAs();
    tap("btnAlertActive");
    EXPECT_EQ(textOf("openDevices"), label("Header.SelectedDevice.All"));
    EXPECT_FALSE(isEnabled("btnAlerts"));
    EXPECT_EQ(column("alertDeviceName").count(vehicle(501).name), 3);
    EXPECT_EQ(ticks(), "----");
    EXPECT_EQ(toast(), QString());

    chooseVehicle(vehicle(502).name);
    EXPECT_THAT(column("alertDescription"), ElementsAre("Batería baja"));
    // This vehicle has no alerts. The toast belongs to an empty list and did not appear for the
    // full one.
    chooseVehicle(vehicle(503).name);
    EXPECT_EQ(ticks(), "");
    EXPECT_EQ(toast(), label("activeAlerts.Alert.noAlerts"));
}

TEST_F(AlertsTest, TheSelectAllBoxFollowsTheRowsAndSetsThem)
{
    signInAs();
    tap("btnAlertActive");
    tick(0);
    tick(2);
    turn();
    turn();
    EXPECT_EQ(ticks(), "x-x-");
    // This box takes the place of chkselectedAlerts while only some rows are ticked. Tapping it
    // clears the rows and does not complete the selection.
    tap("chkselectedAlertsUndefined");
    EXPECT_EQ(ticks(), "----");
    tap("chkselectedAlerts");
    EXPECT_EQ(ticks(), "xxxx");
    tick(1);
    EXPECT_FALSE(isShown("chkselectedAlerts"));
    // Ticking the last open row by hand brings the usual box back, already ticked.
    tick(1);
    EXPECT_TRUE(item("chkselectedAlerts").property("checked").toBool());
    tap("chkselectedAlerts");
    EXPECT_EQ(ticks(), "----");
}

TEST_F(AlertsTest, DeleteSendsWhatWasTickedEvenAcrossAPoll)
{
    signInAs();
    tap("btnAlertActive");
    tap("btnDeleteAlerts");
    EXPECT_EQ(toast(), label("activeAlerts.SelectToDelete.Alert"));

    tick(1);
    tick(3);
    // Rows 1 and 3 are 7002 and 7004. Without 7001 they move up to rows 0 and 2, and the new alert
    // adds an unticked row: "-x-x" becomes "x-x-". Ticks kept by row number would now mark the
    // wrong alerts.
    ana().alerts.erase(ana().alerts.begin());
    raise(503);
    EXPECT_EQ(ticks(), "x-x-");

    // A failed acknowledgment must keep the rows and their ticks, so that a second tap sends the
    // same ids again.
    service.script(Acknowledgment, Answer::status(500));
    tap("btnDeleteAlerts");
    EXPECT_EQ(ticks(), "x-x-");
    // After a deletion is sent, the usual box is shown unticked even while ticked rows remain.
    const auto expectBoxUnticked = [this] {
        EXPECT_TRUE(isShown("chkselectedAlerts"));
        EXPECT_FALSE(item("chkselectedAlerts").property("checked").toBool());
    };
    expectBoxUnticked();
    poll();
    tap("btnDeleteAlerts");
    EXPECT_EQ(callsOf(Acknowledgment), Value::Array(2, Value::array({Value::array({7002, 7004})})));
    EXPECT_EQ(ticks(), "--");

    tap("chkselectedAlerts");
    service.script(Acknowledgment, Answer::late(5s));
    tap("btnDeleteAlerts");
    // The answer is still five seconds away, so the rows stay until it comes.
    EXPECT_EQ(ticks(), "xx");
    expectBoxUnticked();
}

TEST_F(AlertsTest, ARowOpensItsAlertAndLeavingClearsTheTicks)
{
    signInAs();
    tap("btnAlertActive");
    tick(0);
    tapText("Batería baja");
    expectMapOf(7004, 502);
    tap("btnMain");
    EXPECT_EQ(screen(), "activeAlertsForm");
    EXPECT_EQ(ticks(), "-") << "the list has narrowed to that alert's vehicle";

    tap("btnMain");
    tap("btnAlertActive");
    EXPECT_EQ(ticks(), "----");
}

TEST_F(AlertsTest, TheDemoAnnouncesAndAcknowledgesItsOwnAlerts)
{
    enterDemo();
    advance(3s);
    EXPECT_EQ(phone.posted.size(), 1);
    tap("btnAlertActive");
    EXPECT_THAT(column("alertDescription"), ElementsAre(noticeOf("Estacionado"), noticeOf("Velocidad")));
    tick(0);
    // The tick must outlast a poll in the demo too, before the deletion uses it.
    poll();
    tap("btnDeleteAlerts");
    advance(5s);
    EXPECT_THAT(column("alertDescription"), ElementsAre(noticeOf("Velocidad")));
    // The demo handles the acknowledgment itself, so the service must not receive a call.
    EXPECT_EQ(countOf(Acknowledgment), 0);
}

TEST_F(AlertsTest, TenThousandAlertsCostLinearTimeAndOnlyTheRowsInView)
{
    signInAs();
    tap("btnAlertActive");
    const auto costOfAPollOf = [&](std::size_t count) {
        // Stops one short of count, because the raise that is measured adds the last alert.
        while (ana().alerts.size() < count - 1)
            service.fleet.raiseAlert(ana(), 501, Kind::Speed);
        poll();
        // The measured alert of the previous run is unticked, which leaves the box for a partial
        // selection. It has to be cleared first, so that the next tap ticks the whole list and the
        // poll has that many ticks to carry over.
        if (isShown("chkselectedAlertsUndefined"))
            tap("chkselectedAlertsUndefined");
        tap("chkselectedAlerts");
        // Processor time, on which a busy machine has little effect.
        const std::clock_t start = std::clock();
        raise(501);
        return std::clock() - start;
    };
    const std::clock_t small = costOfAPollOf(1'000);
    const std::clock_t large = costOfAPollOf(10'000);
    RecordProperty("ratio", std::to_string(static_cast<double>(large) / static_cast<double>(small)));
    // With ten times the alerts, linear work takes about ten times as long and quadratic work
    // about a hundred times. A limit of 25 tells them apart and leaves room for noise.
    EXPECT_LT(large, 25 * small);

    QQuickItem& list = item("lstAlerts");
    EXPECT_EQ(list.property("count"), 10'000);
    const auto rowsMade = [&] {
        return list.property("contentItem").value<QQuickItem*>()->childItems().size();
    };
    // The list counts 10,000 entries, but only the rows near the visible part may exist as items.
    EXPECT_LT(rowsMade(), 40);

    drag(centreOf(list) + QPoint(0, 200), centreOf(list) - QPoint(0, 200));
    // Stops the movement that the drag leaves behind, so that the position read next is settled.
    // The unchanged screen shows that the drag was not taken for a tap on a row.
    QMetaObject::invokeMethod(&list, "cancelFlick");
    EXPECT_GT(list.property("contentY").toReal(), 200);
    EXPECT_EQ(screen(), "activeAlertsForm");

    QMetaObject::invokeMethod(&list, "positionViewAtEnd");
    settle();
    // These rows did not exist when the box was tapped, so their ticks must come from the alerts
    // and not from the row items. The last row is the alert raised after that, hence unticked.
    EXPECT_TRUE(ticks().endsWith("xxx-"));
    EXPECT_LT(rowsMade(), 40);
}

} // namespace
} // namespace nexavo
