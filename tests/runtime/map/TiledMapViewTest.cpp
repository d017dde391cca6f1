#include "runtime/map/TiledMapView.h"

#include "runtime/map/TileStore.h"
#include "runtime/storage/Files.h"
#include "support/Environment.h"
#include "support/ui/UiDriver.h"

#include <QBuffer>
#include <QDirIterator>
#include <QQuickWindow>
#include <QTest>

namespace nexavo {
namespace {

constexpr GeoPoint Bogota{4.65, -74.06};
constexpr QRgb Ground = 0xFF102030;
constexpr QRgb Green = 0xFF00C000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QPoint Middle(240, 400);

QByteArray png(int side, QRgb color)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

struct BareSkin : Component
{
    [[nodiscard]] QString layoutName() const override { return "BareSkinLayout"; }
};

struct TiledMapViewTest : testing::Test, Environment, UiDriver
{
    TiledMapViewTest()
    {
        showStage();
        openMap();
    }

    void openMap()
    {
        // On a second call the new map is built before the assignment destroys the old one.
        map = std::make_unique<TiledMapView>(stage.window().contentItem());
        map->setSize({480, 800});
        map->backgroundColor = Ground;
        map->setProvider(std::make_shared<TileProvider>("http://streets.example"));
        map->setCentre(Bogota, 14);
    }

    /// Lets the tiles arrive, all but those that the stand-in holds.
    QImage loaded()
    {
        settle();
        EXPECT_TRUE(waitUntil([&] { return TileStore::instance().pending() == service.unanswered(); }));
        return stage.window().grabWindow();
    }

    void serveGreenTiles() { service.script("tile", Answer::body(png(256, Green)), StandIn::Always); }
    ManualClock& drivenClock() override { return clock; }

    // Declared before the map, so that the map is destroyed while the window item it was given
    // still exists.
    Stage stage{QUrl::fromLocalFile(NEXAVO_SOURCE_DIR "/tests/runtime/ui/layouts/"), QSize(480, 800),
                std::make_unique<BareSkin>()};
    std::unique_ptr<TiledMapView> map;
};

TEST_F(TiledMapViewTest, FetchesTheVisibleTilesFromTheCentreOutwardsAndThenRests)
{
    QList<int> progress;
    const Watcher reports = map->tiles().loadProgress.watch([&](int done, int) { progress << done; });
    const Watcher end = map->tiles().loadCompleted.watch([&] { progress << -1; });
    loaded();

    const auto requests = service.received("tile");
    // At level 14 the centre lies at tile x = (180 - 74.06) / 360 * 16384, about 4821.4. The 240
    // pixels to either side are 0.94 of a 256-pixel tile, so columns 4820 to 4822 are visible;
    // with four rows that makes 12 tiles.
    ASSERT_EQ(requests.size(), 12);
    QStringList firstPaths;
    for (const auto& received : requests.first(6))
        firstPaths << received.request.path();
    EXPECT_THAT(firstPaths, testing::Contains("/14/4821/7980.png"));
    EXPECT_EQ(requests.first().request.headers["user-agent"], http::userAgent());
    // Twelve tiles give eleven progress reports, since the last one is announced by the
    // completion, logged here as -1.
    EXPECT_THAT(progress, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1));

    settle();
    int frames = 0;
    const QObject scope;
    // The window emits this signal for each frame it prepares. No frame in 100 real milliseconds,
    // after 10 s on the manual clock, means that an idle map does not keep asking for repaints.
    QObject::connect(&stage.window(), &QQuickWindow::afterAnimating, &scope, [&] { ++frames; });
    clock.advance(10s);
    QTest::qWait(100);
    EXPECT_EQ(frames, 0);
}

TEST_F(TiledMapViewTest, ABadTileStaysBlank)
{
    const QByteArray green = png(256, Green);
    // The last two are readable green PNGs: one has too many pixels, the other is padded with
    // zeros until the file exceeds the byte limit. A tile that slipped through would therefore
    // show up as green.
    for (const Answer& answer :
         {Answer::status(404), Answer::drop(), Answer::body("<svg/>"), Answer::body(png(2048, Green)),
          Answer::body(green + QByteArray(TileStore::MaxFileBytes, 0))}) {
        service.clearScript();
        service.script("tile", answer, StandIn::Always);
        // 2000 pixels are almost eight tiles, more than the view is wide, so each answer is tried
        // on tiles that no earlier pass has asked for.
        map->panBy({2000, 0});
        EXPECT_EQ(loaded().pixel(Middle), Ground);
    }
}

TEST_F(TiledMapViewTest, ACoarserTileStandsInAndRequestsThatLeaveTheViewAreAborted)
{
    serveGreenTiles();
    loaded();
    service.clearScript();
    service.script("tile", Answer::hold(), StandIn::Always);
    map->zoomIn();
    settle();
    // The tiles of level 15 are requested but held, so the green in the middle can only come from
    // those of level 14.
    ASSERT_TRUE(waitUntil([&] { return service.unanswered() > 0; }));
    EXPECT_EQ(stage.window().grabWindow().pixel(Middle), Green);

    map->zoomOut();
    settle();
    EXPECT_EQ(TileStore::instance().pending(), 0);
    EXPECT_TRUE(waitUntil([&] { return service.unanswered() == 0; }));
}

TEST_F(TiledMapViewTest, FollowsRedirectsAndKeepsTilesBeyondTheLifeOfAMap)
{
    const standin::Response tile{200, "image/png", png(256, Green), {{"Cache-Control", "max-age=600"}}};
    standin::HttpServer elsewhere([&](const auto&, const auto& connection) { connection.answer(tile); });
    ASSERT_TRUE(elsewhere.listen());
    service.streetTiles = elsewhere.url() + "/{z}/{x}/{y}.png";
    EXPECT_EQ(loaded().pixel(Middle), Green);
    EXPECT_TRUE(QDirIterator(files::cachePath("tiles"), QDir::Files, QDirIterator::Subdirectories).hasNext());

    // The count covers the first server, the one that redirects. If it stays the same for the
    // second map, not even the redirect was asked for again.
    const int asked = countOf("tile");
    openMap();
    EXPECT_EQ(loaded().pixel(Middle), Green);
    EXPECT_EQ(countOf("tile"), asked);
}

TEST_F(TiledMapViewTest, DrawsOverlaysAtTheirPlaceAlsoBetweenLevelsAndSkipsWhatIsNotValid)
{
    serveGreenTiles();
    // The middle point is not valid and must be left out, so that the line runs straight from x =
    // 10 to x = 470 at y = 100. The second marker is skipped because its latitude of 95 lies
    // beyond 90.
    const QList<GeoPoint> points{map->toGeo({10, 100}), {NotSet, 0}, map->toGeo({470, 100})};
    const auto line = std::make_shared<MapLine>(points, 5, Red);
    auto group = std::make_shared<DrawingGroup>();
    group->overlays = {line, std::make_shared<MapMarker>(Bogota),
                       std::make_shared<MapMarker>(GeoPoint{95, 0})};
    map->addOverlay(group);

    QImage shown = loaded();
    for (int x = 10; x < 470; ++x)
        ASSERT_EQ(shown.pixel(x, 100), Red) << x;
    EXPECT_EQ(shown.pixel(240, 106), Green);
    EXPECT_NE(shown.pixel(240, 385), Green);
    EXPECT_EQ(shown.pixel(240, 403), Green);

    // The line lies 300 pixels above the centre, and 300 * 1.2 = 360 puts it at y = 400 - 360 =
    // 40. The marker still covers the pixel 15 above its point.
    map->setDisplayScale(1.2);
    shown = loaded();
    EXPECT_EQ(shown.pixel(240, 40), Red);
    EXPECT_NE(shown.pixel(240, 385), Green);

    map->removeOverlay(group);
    map->setDisplayScale(1);
    EXPECT_EQ(loaded().pixel(240, 100), Green);
}

TEST_F(TiledMapViewTest, StaysInsideItsPlaceInTheWindow)
{
    serveGreenTiles();
    map->setPosition({0, 300});
    loaded();
    map->panBy({0, 40});
    const QImage shown = loaded();
    // The map now begins at y = 300. Panning moves its tiles, but the row just above the map must
    // stay free of them.
    EXPECT_NE(shown.pixel(240, 299), Green);
    EXPECT_EQ(shown.pixel(240, 300), Green);
}

TEST_F(TiledMapViewTest, APositionThatIsNotValidDoesNotMoveIt)
{
    // One call has an unset coordinate, one a latitude past 90 and one a longitude past -180. The
    // whole call is refused, so the zoom of 3 must not take effect either.
    for (const GeoPoint point : {GeoPoint{NotSet, 0}, {91, 0}, {0, -181}}) {
        map->setCentre(point, 3);
        map->panTo(point);
        map->openInfoWindow({.position = point});
    }
    EXPECT_EQ(map->toView(Bogota).toPoint(), Middle);
    EXPECT_EQ(map->zoom(), 14);
    EXPECT_FALSE(map->callout()->isOpen);
}

TEST_F(TiledMapViewTest, MouseAndFingerDragItAndATouchClosesTheInfoWindow)
{
    map->openInfoWindow({.position = Bogota, .autoClose = false});
    // The drag moves the map by (50, 200), and the tip of the window moves with its position. This
    // window stays open because autoClose is off; the next one keeps the default and closes.
    drag({100, 100}, {150, 300});
    EXPECT_EQ(map->callout()->tip().toPoint(), Middle + QPoint(50, 200));
    EXPECT_TRUE(map->callout()->isOpen);

    map->openInfoWindow({.position = Bogota});
    // Each temporary sequence sends its event when it is destroyed at the end of the statement, so
    // these are three separate events. They undo the drag above, which brings the centre back to
    // the middle.
    QTest::touchEvent(&stage.window(), touchScreen()).press(0, {150, 300});
    QTest::touchEvent(&stage.window(), touchScreen()).move(0, {100, 100});
    QTest::touchEvent(&stage.window(), touchScreen()).release(0, {100, 100});
    EXPECT_EQ(map->toView(Bogota).toPoint(), Middle);
    EXPECT_FALSE(map->callout()->isOpen);
}

TEST_F(TiledMapViewTest, ADoubleTapZoomsTowardsThePointAndAnimationsEaseOutOnTheClock)
{
    map->doubleTapZooms = true;
    map->animatedZoom = map->animatedPan = true;
    map->panSpeed = 10;
    const GeoPoint tapped = map->toGeo({100, 100});
    tapAt({100, 100});
    tapAt({100, 100});
    EXPECT_EQ(map->zoom(), 15);
    EXPECT_LE((map->toView(tapped) - QPointF(100, 100)).manhattanLength(), 1.5);

    map->panTo(tapped);
    // The point has to travel from y = 100 to y = 400. After 448 ms three quarters are done, 100 +
    // 225 = 325, though the pan may take up to 900 ms: it starts fast and slows down.
    clock.advance(448ms);
    EXPECT_NEAR(map->toView(tapped).y(), 100 + 300 * 0.75, 2);
    clock.advance(452ms);
    EXPECT_EQ(map->toView(tapped).toPoint(), Middle);
    EXPECT_FALSE(Animation::anyPlaying());
}

TEST_F(TiledMapViewTest, DisposingWithTilesAndAnimationsUnderWayLeavesNothingBehind)
{
    map->animatedZoom = true;
    // Each pan is wider than the view, so tiles are requested and left behind in turn, and the
    // animated zoom is still under way when the map is disposed of.
    for (int round = 0; round < 30; ++round) {
        map->panBy({round % 2 ? 700.0 : -600.0, 0});
        settle();
    }
    map->zoomIn();
    map->dispose();
    EXPECT_EQ(TileStore::instance().pending(), 0);
    EXPECT_EQ(clock.scheduled(), 0);
    EXPECT_EQ(loaded().pixel(Middle), Ground);
}

} // namespace
} // namespace nexavo
