#include "flows/MapFlow.h"

#include <QQuickWindow>
#include <QTest>

namespace nexavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString Traffic = "GetTrafficEvents";

struct MapControlsTest : MapFlow
{
    void openMap()
    {
        signInAs();
        findVehicle();
        place = model.LastlatLng().value();
    }

    /// How far the vehicle is from the middle of the map.
    [[nodiscard]] QPoint shift() const
    {
        // Zero means centred. With the centre 50 pixels to the right of the vehicle the result is
        // (-50, 0).
        return (map().toView(place) - map().toView(map().centre())).toPoint();
    }
    static QTest::QTouchEventSequence touch()
    {
        // The sequence sends its event when it is destroyed, at the end of each statement, so a
        // finger that rests has to be named as `stationary` in it.
        return QTest::touchEvent(&Stage::current().window(), touchScreen());
    }

    /// Two fingers, 200 pixels apart, move to that distance, rest and lift.
    void pinch(int distance, Duration rest)
    {
        const QPoint left = middle() - QPoint(100, 0);
        touch().press(0, left);
        touch().stationary(0).press(1, left + QPoint(200, 0));
        // For a distance of 320 the right finger stands at 224, 248, 272, 296 and 320 pixels from
        // the left one.
        for (int step = 1; step <= 5; ++step) {
            touch().stationary(0).move(1, left + QPoint(200 + (distance - 200) * step / 5, 0));
            settle();
        }
        EXPECT_NE(map().displayScale(), 1);
        clock.advance(rest);
        touch().release(0, left).release(1, left + QPoint(distance, 0));
    }

    GeoPoint place;
};

TEST_F(MapControlsTest, ButtonsAndADoubleTapZoomByOneLevelUpToTheLimit)
{
    openMap();
    tap("ZoomOut");
    EXPECT_EQ(map().zoom(), 14);
    tapAt(middle());
    tapAt(middle());
    EXPECT_EQ(map().zoom(), 15);
    for (const int expected : {16, 17, 17}) {
        tap("ZoomIn");
        EXPECT_EQ(map().zoom(), expected);
    }
    EXPECT_LE(shift().manhattanLength(), 6);
    waitForTiles();
    EXPECT_EQ(VTMap::GetInstance()->loaded, 1);
}

TEST_F(MapControlsTest, TheTileBarShowsOnlyWhileTilesLoadAndIsScaledLikeTheRest)
{
    phone.facts = {Device::Platform::Android, {720, 1280}, 320};
    openMap();
    waitForTiles();
    EXPECT_FALSE(isShown("loadingBar"));

    // The hold is set before the pan asks for a tile, so the bar stays up while it is measured.
    service.script("tile", Answer::hold());
    map().panBy({600, 0});
    // Held by the stand-in, or the release below could come before the request and free nothing. No settle
    // here: it waits for the stand-in to answer what the client has sent, and a held tile is never answered.
    EXPECT_TRUE(
        waitUntil([this] { return TileStore::instance().pending() == 1 && service.unanswered() == 1; }));
    ASSERT_TRUE(isShown("loadingBar"));
    EXPECT_EQ(item("loadingBar").size(), QSizeF(300, 10));

    service.release();
    waitForTiles();
    EXPECT_FALSE(isShown("loadingBar"));
}

TEST_F(MapControlsTest, APinchZoomsByOneLevelAtMostAndAnimatesOnlyWhenQuick)
{
    struct Case
    {
        int distance;
        Duration rest;
        int zoom;
        bool animated;
    };
    // Each case starts at the zoom the last one left. From 15, 212 pixels is too little to change
    // it and 60 pixels goes down to 14; then 320 pixels goes up to 15, 16 and 17 and stops there.
    // The rest of 1001 ms takes the animation away, and so does the limit.
    const Case cases[] = {{212, 0ms, 15, true}, {60, 0ms, 14, true},  {320, 1001ms, 15, false},
                          {320, 0ms, 16, true}, {320, 0ms, 17, true}, {320, 0ms, 17, false}};
    openMap();
    for (const Case& pinched : cases) {
        pinch(pinched.distance, pinched.rest);
        // Has to be read before `settle`, after which the map is expected to be at rest.
        EXPECT_EQ(Animation::anyPlaying(), pinched.animated) << pinched.distance;
        settle();
        EXPECT_EQ(map().zoom(), pinched.zoom);
        EXPECT_EQ(map().displayScale(), 1);
        EXPECT_EQ(shift(), QPoint());
    }
}

TEST_F(MapControlsTest, TheJoystickPansByAStepForEachFrameAndItsMiddleCentresOnTheVehicle)
{
    openMap();
    const QPoint stick = centreOf(item("joyComponentMap"));
    for (const QPoint direction : {QPoint(1, 0), QPoint(0, -1), QPoint(-1, 0), QPoint(0, 1)}) {
        press(stick + direction * 55);
        clock.advance(4 * Animation::Frame);
        // The vehicle moves against the stick. Four frames give five steps of 10 pixels, and the
        // frame further down makes it 60.
        EXPECT_EQ(shift(), direction * -50);
        EXPECT_LE((centreOf(item("knob")) - stick - direction * 45).manhattanLength(), 1);

        // Back in the middle it goes on panning.
        moveTo(stick + direction * 4);
        clock.advance(Animation::Frame);
        release(stick);
        advance(1s);
        EXPECT_EQ(shift(), direction * -60);
        EXPECT_EQ(centreOf(item("knob")), stick);
        tapAt(stick);
        EXPECT_EQ(shift(), QPoint());
    }
}

struct MapHoldTest : MapControlsTest, testing::WithParamInterface<std::pair<Device::Platform, Duration>>
{};

TEST_P(MapHoldTest, OnlyOneFingerAtRestForLongEnoughMarksAPlace)
{
    const auto [platform, hold] = GetParam();
    phone.facts.platform = platform;
    openMap();
    const QPoint point = inWindow({100, 60});

    // Three attempts that must leave no marker: a press a millisecond too short, one that slides
    // 20 pixels, and one with a second finger.
    press(point);
    clock.advance(hold - 1ms);
    release(point);
    EXPECT_THAT(drawn<VTCustomMarker>(), IsEmpty());
    press(point);
    moveTo(point + QPoint(20, 0));
    advance(hold);
    release(point + QPoint(20, 0));
    EXPECT_THAT(drawn<VTCustomMarker>(), IsEmpty());
    touch().press(0, point).press(1, point + QPoint(90, 0));
    advance(hold);
    touch().release(0, point).release(1, point + QPoint(90, 0));
    EXPECT_THAT(drawn<VTCustomMarker>(), IsEmpty());

    // Taken before the hold, because the map then centres on the held place and the same view
    // point would give another position.
    const GeoPoint held = map().toGeo({100, 60});
    touch().press(0, point);
    advance(hold);
    touch().release(0, point);
    ASSERT_EQ(drawn<VTCustomMarker>().size(), 1);
    EXPECT_EQ(drawn<VTCustomMarker>().first()->position, held);
    EXPECT_LE((inWindow(map().toView(held)) - middle()).manhattanLength(), 1);
    tap("ZoomIn");
    EXPECT_THAT(drawn<VTCustomMarker>(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Platforms, MapHoldTest,
                         testing::Values(std::pair(Device::Platform::Android, 1700ms),
                                         std::pair(Device::Platform::IOS, 612ms)));

TEST_F(MapControlsTest, TheTilesAndTheCallBackPrefixFollowTheCentreAcrossBorders)
{
    signInAs();
    tap("FindMeGroup");
    EXPECT_EQ(map().tileSetName(), "road");
    advance(ActionTime);
    map().setZoom(5);
    settle();

    const auto dragTo = [&](GeoPoint point) {
        // Dragging by the opposite of the point's offset brings it to the middle: with the middle
        // at x = 240 and the point at 300, the finger ends at 180.
        drag(middle(), 2 * middle() - inWindow(map().toView(point)));
        return map().tileSetName() + ' ' + model.PrefixPhoneCallBack();
    };
    EXPECT_EQ(dragTo({8, -67}), "ValenciaCityVenezuela 58");
    EXPECT_EQ(dragTo({4, -74}), "Columbia 57");
    EXPECT_EQ(dragTo({-1.5, -78.5}), "Ecuador 593");
    EXPECT_EQ(dragTo({-2, -86}), "Ecuador 593");
    waitForTiles();
    EXPECT_TRUE(std::ranges::any_of(service.received("tile"), [](const auto& tile) {
        return tile.request.path().startsWith(u"/tiles/Ecuador/L05/R00000010/");
    }));
}

TEST_F(MapControlsTest, TheDrawerOpensWhenPulledFarEnoughAndATapClosesIt)
{
    openMap();
    // At this density the open content is 128 pixels tall, and more than 74 opens it.
    const auto pullTo = [&](int height, int x = 240) {
        press(centreOf(item("openButton")));
        moveTo({240, 800 - 20 - height});
        release({x, 800 - 20 - height});
        return isShown("menu/contentGroup") ? item("menu/contentGroup").height() : 0;
    };
    tap("openButton");
    EXPECT_FALSE(isShown("btn_FindMe"));
    // Each pull starts from the state the last one left, so the order of these lines matters.
    EXPECT_EQ(pullTo(74), 0);
    EXPECT_EQ(pullTo(128), 0);
    EXPECT_EQ(pullTo(75), 128);
    EXPECT_TRUE(isShown("DrawerSkinDown"));
    EXPECT_EQ(pullTo(110), 0);
    EXPECT_EQ(pullTo(20), 128);
    tap("openButton");
    EXPECT_FALSE(isShown("btn_FindMe"));
    EXPECT_FALSE(isShown("DrawerSkinDown"));
    // Lifted outside the window, at x = -5, the finger leaves the drawer at the height it was
    // pulled to.
    EXPECT_EQ(pullTo(90, -5), 90);
    EXPECT_EQ(shift(), QPoint());
}

TEST_F(MapControlsTest, EitherToggleSwitchesTrafficWhichIsRefreshedUntilTheScreenIsLeft)
{
    openMap();
    openDrawer();
    tap("VTMap/btnTraffic");
    EXPECT_TRUE(item("menu/btnTraffic").property("checked").toBool());
    ASSERT_EQ(countOf(Traffic), 2);
    const auto [southWest, northEast] = map().bounds();
    const Value::Array corners = service.received(Traffic).last().arguments;
    // The first corner is the north-west and the last the south-east; `X` is longitude and `Y`
    // latitude.
    EXPECT_EQ(corners[0]["X"], southWest.longitude);
    EXPECT_EQ(corners[0]["Y"], northEast.latitude);
    EXPECT_EQ(corners[3]["X"], northEast.longitude);
    EXPECT_EQ(corners[3]["Y"], southWest.latitude);
    EXPECT_THAT(drawn<MapLine>(), testing::Not(IsEmpty()));
    advance(30s);
    EXPECT_EQ(countOf(Traffic), 3);

    tap("menu/btnTraffic");
    advance(1min);
    EXPECT_THAT(drawn<MapLine>(), IsEmpty());
    EXPECT_EQ(countOf(Traffic), 3);

    // At zoom 11 no traffic is asked for; one level closer the refresh goes on, and the count
    // reaches 4.
    map().setZoom(11);
    tap("menu/btnTraffic");
    advance(30s);
    EXPECT_EQ(countOf(Traffic), 3);
    tap("ZoomIn");
    // This answer stays open while the screen is left, to show that its late arrival does not
    // start the refresh again.
    service.script(Traffic, Answer::hold());
    advance(30s);
    EXPECT_EQ(countOf(Traffic), 4);

    tap("ZoomIn");
    tap("btnMain");
    service.release();
    advance(2min);
    EXPECT_EQ(countOf(Traffic), 4);
    EXPECT_FALSE(model.mapModel->isTrafficOn);
    EXPECT_EQ(TileStore::instance().pending(), 0);
}

TEST_F(MapControlsTest, ATrafficEventIsALineAlongItsChainWithAnIconAtOneEnd)
{
    const auto segment = [](int from, int to) {
        return Value::object({{"Point_X1", from}, {"Point_Y1", 4}, {"Point_X2", to}, {"Point_Y2", 4}});
    };
    const auto event = [](int code, int direction, const Value::Array& segments) {
        return Value::object({{"EventCode", code},
                              {"Direction", direction},
                              {"Segment", 7},
                              {"TrafficLocationPoint", segments}});
    };
    // The segments come out of order, 3 to 4 first, yet the line must run from 1 to 4.
    const Value::Array road{segment(3, 4), segment(1, 2), segment(2, 3)};
    openMap();
    service.script(Traffic,
                   Answer::result(Value::Array{event(201, 0, road), event(999, 1, road), event(73, 0, {})}),
                   StandIn::Always);
    tap("VTMap/btnTraffic");

    ASSERT_EQ(drawn<MapLine>().size(), 3);
    EXPECT_EQ(drawn<MapLine>().first()->points,
              (QList<GeoPoint>{{4, 1}, {4, 2}, {4, 2}, {4, 3}, {4, 3}, {4, 4}}));
    // The vehicle lies above the traffic, also when the traffic is drawn after it.
    ASSERT_EQ(drawn<MapMarker>().last(), vehicleMarker());
    QStringList markers;
    for (const Ref<MapMarker>& marker : drawn<MapMarker>().sliced(0, drawn<MapMarker>().size() - 1))
        markers
            << QStringLiteral("%1 %2 at %3").arg(marker->icon, marker->label).arg(marker->position.longitude);
    // Direction 0 puts the icon at the start of the chain and 1 at its end. Code 999 gets an empty
    // icon, and the event without segments has a line but no marker.
    EXPECT_THAT(markers, ElementsAre("map/TMCAccident 7 at 1", " 7 at 4"));
}

} // namespace
} // namespace nexavo
