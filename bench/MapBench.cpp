#include "runtime/map/TileStore.h"
#include "runtime/map/TiledMapView.h"
#include "runtime/storage/Files.h"
#include "runtime/ui/Density.h"
#include "support/Environment.h"

#include <QDirIterator>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>

#include <benchmark/benchmark.h>

namespace nexavo {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr GeoPoint Bogota{4.6668, -74.0560};
constexpr QSize Screen(480, 800);
constexpr int Frames = 600;
constexpr double Megabyte = 1 << 20;

/// A map that fills a phone's screen, over the stand-in's tiles.
struct Scene : Environment
{
    Scene()
    {
        Density::fix(240);
        service.keepsLog = false;
        window.resize(Screen);
        map.setSize(Screen);
        map.setProvider(std::make_shared<TileProvider>("http://streets.example"));
        map.setCentre(Bogota, 15);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; });
        window.show();
        loadTiles();
    }
    // The store would keep its disk cache in this scene's folder.
    ~Scene()
    {
        // The map is disposed of while the store still exists. The members and the base class,
        // with its folder, are destroyed after this body.
        map.dispose();
        delete &TileStore::instance();
    }

    void drawFrame()
    {
        // update() merely asks for a frame; the loop returns once frameSwapped has raised the
        // counter, so the picture is finished by then.
        window.update();
        for (const int before = frames; frames == before;)
            QCoreApplication::processEvents();
    }

    void loadTiles()
    {
        // Drawn before pending() is checked, so that a map that has just moved gets a chance to
        // ask for its tiles. The last frame shows those that have arrived.
        drawFrame();
        // Sleeps until an event comes instead of spinning.
        while (TileStore::instance().pending() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        processEvents();
        drawFrame();
    }

    /// A numbered trail and traffic events, all within a screen's width or so of the centre.
    void addOverlays(int trailPoints, int trafficEvents)
    {
        // A fixed seed puts the same traffic on the map in every run, which keeps the figures
        // comparable.
        QRandomGenerator random(1);
        const auto group = std::make_shared<DrawingGroup>();
        const auto addLine = [&](double width) {
            const auto line = std::make_shared<MapLine>(QList<GeoPoint>(), width, Qt::red, 0.8);
            group->overlays.append(line);
            return line;
        };
        const auto addMarker = [&](GeoPoint point) {
            const auto marker = std::make_shared<MapMarker>(point);
            group->overlays.append(marker);
            return marker;
        };

        const auto trail = addLine(3);
        for (int number = 1; number <= trailPoints; ++number) {
            // Worked out in screen pixels and then turned into coordinates. x swings between about
            // -60 and 540, and y grows by 12 a point: with 90 points it runs from -128 to 940, a
            // little beyond the 480x800 screen on each side.
            trail->points.append(map.toGeo({240 + 300 * std::sin(number / 6.0), number * 12.0 - 140}));
            addMarker(trail->points.last())->label = QString::number(number);
        }
        for (int event = 0; event < trafficEvents; ++event) {
            QPoint at(random.bounded(-240, 720), random.bounded(-200, 1000));
            const auto line = addLine(5);
            // Each segment starts where the last one ended, so a line has eight points, with the
            // three inner joints stored twice.
            for (int segment = 0; segment < 4; ++segment) {
                line->points.append(map.toGeo(at));
                at += QPoint(random.bounded(-10, 40), random.bounded(-10, 40));
                line->points.append(map.toGeo(at));
            }
            addMarker(line->points.first())->icon = event % 2 ? "map/TMCAccident" : "map/TMCCongestion";
        }
        map.addOverlay(group);
    }

    /// Takes one of the steps, of about ten pixels each, of a round about the centre.
    void pan(int step)
    {
        // A radius of 250 pixels and 1/25 radian a step make ten pixels. A round takes about 157
        // steps, so 600 steps go round nearly four times.
        const double angle = step / 25.0;
        // Going back to the centre first makes the position depend on the step alone, so moves
        // don't add up and both timed pans see the same places.
        map.setCentre(Bogota);
        map.panBy(QPointF(std::cos(angle), std::sin(angle)) * 250);
    }

    QQuickWindow window;
    TiledMapView map{window.contentItem()};
    int frames = 0;
};

/// The time of each frame, from the move to the finished picture, in ascending order.
std::vector<double> timePan(Scene& scene)
{
    std::vector<double> times;
    for (int step = 0; step < Frames; ++step) {
        const auto start = std::chrono::steady_clock::now();
        scene.pan(step);
        scene.drawFrame();
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times;
}

/// The same pan over bare tiles and then under a full trail and heavy traffic. The tiles are in memory; the
/// overlays are new, so painting them for the first time is among the frames.
void MapPan(benchmark::State& state)
{
    Scene scene;
    // Brings the tiles along the path into memory before the timing. Every other step is enough,
    // as neighbouring ones lie ten pixels apart.
    for (int step = 0; step < Frames; step += 2) {
        scene.pan(step);
        scene.loadTiles();
    }
    for (auto _ : state) {
        const std::vector<double> bare = timePan(scene);
        scene.addOverlays(90, 200);
        const std::vector<double> laden = timePan(scene);

        // The times are sorted, so of 600 frames this takes index 570, with 29 frames after it.
        const auto p95 = [](const std::vector<double>& times) { return times[Frames * 95 / 100]; };
        const auto total = [](const std::vector<double>& times) {
            return std::reduce(times.begin(), times.end());
        };
        state.counters = {{"bare_p95_ms", p95(bare)},
                          {"p95_ms", p95(laden)},
                          {"worst_ms", laden.back()},
                          {"p95_ratio", p95(laden) / p95(bare)},
                          {"total_ratio", total(laden) / total(bare)}};
        // Either limit can fail alone: with 4 ms bare, 13 ms laden is under 16 but more than three
        // times as long.
        if (p95(laden) >= 16 || p95(laden) > 3 * p95(bare))
            state.SkipWithError("Panning under overlays is too slow");
    }
}
BENCHMARK(MapPan)->Iterations(1)->Unit(benchmark::kMillisecond);

void MapAtRest(benchmark::State& state)
{
    Scene scene;
    scene.addOverlays(90, 200);
    scene.loadTiles();
    // Counted from here, after tiles and overlays are drawn, so that setting up the scene is not
    // taken for idle redrawing.
    const int before = scene.frames;
    for (auto _ : state) {
        // The app's timers get a minute of their own clock, then the event loop a real second to
        // draw what they asked for.
        scene.clock.advance(1min);
        QTest::qWait(1000);
    }
    state.counters["frames"] = scene.frames - before;
    if (scene.frames > before)
        state.SkipWithError("A map at rest is being redrawn");
}
BENCHMARK(MapAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

qint64 bytesBelow(const QString& folder)
{
    qint64 bytes = 0;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        bytes += files.nextFileInfo().size();
    return bytes;
}

void MapCachesOver5000Tiles(benchmark::State& state)
{
    Scene scene;
    int tiles = 0;
    scene.service.chooseAnswer = [&](const QString&) {
        ++tiles;
        return Answer();
    };
    qint64 memory = 0;
    qint64 disk = 0;
    for (auto _ : state) {
        for (int step = 1; tiles < 5000; ++step) {
            // Sweeps the map in rows: 19 moves of 768 pixels to one side, one of 1024 down, then
            // 19 back. Both distances exceed the screen's 480x800, so each move shows new ground.
            scene.map.panBy(step % 20 ? QPointF(step / 20 % 2 ? -768 : 768, 0) : QPointF(0, 1024));
            scene.loadTiles();
            // The peak is taken after each move, because a cache that overshot and then shrank
            // would look fine at the end.
            memory = std::max(memory, TileStore::instance().memoryUsed());
            disk = std::max(disk, bytesBelow(files::cachePath("tiles")));
        }
    }
    state.counters = {
        {"tiles", tiles}, {"peak_memory_MB", memory / Megabyte}, {"peak_disk_MB", disk / Megabyte}};
    if (memory > TileStore::MemoryBytes || disk > TileStore::DiskBytes)
        state.SkipWithError("A tile cache has outgrown its bound");
}
BENCHMARK(MapCachesOver5000Tiles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nexavo
