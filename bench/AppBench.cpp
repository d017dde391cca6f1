/*
 * Measures launch time and memory, the time from a tap to the new picture, the frames drawn at
 * rest and what a hundred sessions leave behind. Launches run as child processes and are held
 * against a minimal program; the rest drives the app inside this process. There the app's clock is
 * moved by hand, while durations are taken from a steady real clock. Results go out as counters,
 * and a missed bound shows up in the label rather than as an error.
 */
#include "flows/Tour.h"
#include "runtime/ui/PopUp.h"

#include <QProcess>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace nexavo {
namespace {

using Stopwatch = std::chrono::steady_clock;

double millisecondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double residentMegabytes(qint64 process = getpid())
{
    // The second number in statm counts resident pages: 25,600 pages of 4,096 bytes give 100 MB.
    // If the file can't be read, the result is 0.
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

double median(std::vector<double> values)
{
    // Sorts its own copy, so the caller's order stays. The list must not be empty; of 11 values it
    // takes index 5, and of an even number the upper of the middle two.
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Launch
{
    double milliseconds;
    double megabytes;
};

/// Starts a built program and waits until Qt logs its first frame.
Launch launchProgram(const QString& name, const QStringList& arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This rule makes Qt's render loop log each frame, and the next variable sends the log to
    // stderr, the channel read below.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);

    const auto start = Stopwatch::now();
    program.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    // The log is kept whole, so a message split over two reads is still found. The ten seconds
    // apply to each wait for output, not to the launch as a whole.
    for (QByteArray log; !log.contains("Frame rendered"); log += program.readAll()) {
        if (!program.waitForReadyRead(10'000))
            throw std::runtime_error(name.toStdString() + " drew no frame: " + log.toStdString());
    }
    const double milliseconds = millisecondsSince(start);

    // The time is already taken, so this pause doesn't count. Memory is read after it and before
    // the kill, because the /proc entry goes with the process.
    QTest::qWait(400);
    const Launch launch{milliseconds, residentMegabytes(program.processId())};
    program.kill();
    program.waitForFinished();
    return launch;
}

void LaunchToLogin(benchmark::State& state)
{
    // One service and one data folder serve all launches, so later ones start with whatever
    // earlier ones have stored.
    Environment environment;
    const QStringList options{"--service-url", environment.service.server().url(), "--data-dir",
                              environment.dataFolder.path()};
    std::vector<double> floorTimes, floorSizes, times, sizes;
    for (auto _ : state) {
        // The two programs take turns, so a slow spell of the machine weighs on both medians
        // alike.
        const Launch floor = launchProgram("nexavo-floor");
        const Launch app = launchProgram("nexavo", options);
        floorTimes.push_back(floor.milliseconds);
        floorSizes.push_back(floor.megabytes);
        times.push_back(app.milliseconds);
        sizes.push_back(app.megabytes);
    }
    const double timeRatio = median(times) / median(floorTimes);
    const double sizeRatio = median(sizes) / median(floorSizes);
    state.counters = {{"ms", median(times)}, {"floor_ms", median(floorTimes)}, {"time_ratio", timeRatio},
                      {"MB", median(sizes)}, {"floor_MB", median(floorSizes)}, {"memory_ratio", sizeRatio}};
    // With a floor of 200 ms, a median of 390 ms gives 1.95 and passes, while 410 ms gives 2.05
    // and misses.
    state.SetLabel(timeRatio <= 2 && sizeRatio <= 1.5 ? "" : "MISSED");
}
BENCHMARK(LaunchToLogin)->Iterations(11)->Unit(benchmark::kMillisecond);

/// The whole app in this process, at the login screen. Its memory includes the stand-in's.
struct Session : Flow
{
    Session()
    {
        service.keepsLog = false;
        phone.placeAt({4.65, -74.06});
        rememberUser("ana", 501);
        launch();
        // window() reaches through app, so this can't come before launch(); frames swapped during
        // the launch are not counted.
        QObject::connect(&window(), &QQuickWindow::frameSwapped, &window(), [this] { ++frames; });
    }

    // The googletest base class leaves this abstract; without a body no Session could be made
    // outside a test.
    void TestBody() override {}
    QQuickWindow& window() { return app->stage().window(); }
    void signIn() { submitCredentials("ana", "ana-2026"); }

    /// From lifting the finger to the first frame that shows another screen or pop-up.
    double timeTap(const QString& control)
    {
        // A pop-up leaves the screen as it is, so the number of pop-ups is compared as well.
        const auto shown = [] { return std::pair(screen(), PopUp::stack().items().size()); };
        const auto before = shown();
        const QPoint position = centreOf(item(control));
        press(position);

        const auto start = Stopwatch::now();
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, position);
        // Each turn handles events and moves the app's clock by 1 ms, so that its timers go on
        // too. The limit of ten seconds is in real time.
        while (shown() == before) {
            if (millisecondsSince(start) > 10'000)
                throw std::runtime_error(control.toStdString() + " leads nowhere");
            QCoreApplication::processEvents();
            clock.advance(1ms);
        }
        clock.advance(0ms);
        // The state changes before the picture does. Asking for a frame and waiting until the
        // counter moves, say from 41 to 42, puts the drawing into the measured time; settle()
        // stays outside it.
        window().update();
        for (const int drawn = frames; frames == drawn;)
            QCoreApplication::processEvents();
        const double milliseconds = millisecondsSince(start);

        settle();
        return milliseconds;
    }

    /// Long enough for the alert poll to come round.
    int framesAtRest()
    {
        settle();
        QTest::qWait(500);
        const int before = frames;
        // Runs 100 seconds of the app's clock in a little over two real ones. The 20 ms pauses let
        // the event loop draw whatever a timer has asked for.
        for (int second = 0; second < 100; ++second) {
            clock.advance(1s, [this] { waitForNetwork(); });
            QTest::qWait(20);
        }
        return frames - before;
    }

    int frames = 0;
};

/// The first visit to each screen, which is the dearest.
void EveryScreen(benchmark::State& state)
{
    Session session;
    // The time comes first in each pair, so a plain sort puts the slowest tap last.
    std::vector<std::pair<double, QString>> taps;
    const auto go = [&](const QString& control) { taps.emplace_back(session.timeTap(control), control); };
    for (auto _ : state) {
        session.enter("txtPassword", "ana-2026");
        go("btnLogin");
        tourScreens(session, go);
    }
    std::ranges::sort(taps);
    const double megabytes = residentMegabytes();
    const double ratio = megabytes / launchProgram("nexavo-floor").megabytes;
    state.counters = {{"median_tap_ms", taps[taps.size() / 2].first},
                      {"worst_tap_ms", taps.back().first},
                      {"MB", megabytes},
                      {"memory_ratio", ratio}};
    state.SetLabel("slowest: " + taps.back().second.toStdString() +
                   (taps.back().first < 50 && ratio <= 2.5 ? "" : " MISSED"));
}
// One iteration, since a second would no longer time first visits.
BENCHMARK(EveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void ScreensAtRest(benchmark::State& state)
{
    Session session;
    session.signIn();
    for (auto _ : state) {
        const int menu = session.framesAtRest();
        session.tap("FindMeGroup");
        // Lets the work set off by opening the screen run out before frames are counted.
        session.advance(30s);
        const int map = session.framesAtRest();
        state.counters = {{"menu_frames", menu}, {"map_frames", map}};
        // Neither count can be negative, so a single frame on either screen is a miss.
        state.SetLabel(menu + map == 0 ? "" : "MISSED");
    }
}
BENCHMARK(ScreensAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

void HundredSessions(benchmark::State& state)
{
    Session session;
    int changes = 0;
    const auto live = [&](int sessions) {
        for (int count = 0; count < sessions; ++count) {
            session.signIn();
            tourScreens(session, [&](const QString& control) {
                session.tap(control);
                ++changes;
            });
            session.signOut();
            // Gives delayed timers a minute of the app's clock to finish, so that the counts below
            // show what outlives a session.
            session.advance(60s);
        }
        return std::tuple(residentMegabytes(), static_cast<int>(session.clock.scheduled()),
                          static_cast<int>(Subscription::alive()));
    };
    for (auto _ : state) {
        // The first 20 sessions fill caches and set the baseline; changes is then reset to count
        // the next 100 alone.
        const auto [warm, timers, subscriptions] = live(20);
        changes = 0;
        const auto [last, lastTimers, lastSubscriptions] = live(100);
        state.counters = {{"screen_changes", changes},
                          {"warm_MB", warm},
                          {"last_MB", last},
                          {"timers_left", lastTimers - timers},
                          {"subscriptions_left", lastSubscriptions - subscriptions}};
        // Memory may grow by less than 5 percent, from 200 MB to just under 210, but one timer or
        // subscription more or less is a miss.
        state.SetLabel(
            last < warm * 1.05 && lastTimers == timers && lastSubscriptions == subscriptions ? "" : "MISSED");
    }
}
BENCHMARK(HundredSessions)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nexavo
