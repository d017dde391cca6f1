/*
 * Runs a timer of three ticks on a manual clock and logs each count, plus a mark on completion,
 * into one string that shows their order. The last test uses the real clock instead.
 */
#include "runtime/time/Timer.h"

#include "support/ManualClock.h"
#include "support/Testing.h"

namespace nexavo {
namespace {

struct TimerTest : testing::Test
{
    // The clock comes first and so outlives the timer, and the watchers below are destroyed before
    // the timer they watch.
    ManualClock clock;
    std::optional<Timer> timer{std::in_place, 100ms, 3};
    QString log;
    Watcher ticks = timer->tick.watch([this] { log += QString::number(timer->currentCount()); });
    Watcher completions = timer->complete.watch([this] { log += timer->running() ? "running" : "!"; });
};

TEST_F(TimerTest, TicksItsCountAndThenCompletes)
{
    timer->start();
    clock.advance(99ms);
    // Starting a running timer changes nothing: the tick still comes 100 ms after the first start.
    timer->start();
    EXPECT_EQ(log, "");
    clock.advance(1ms);
    timer->stop();
    clock.advance(1s);
    EXPECT_EQ(log, "1");

    // Stopping kept the count, so the timer goes on with 2.
    timer->start();
    clock.advance(1s);
    EXPECT_EQ(log, "123!");
    EXPECT_EQ(clock.scheduled(), 0);
}

TEST_F(TimerTest, DoesNotCompleteWhenItsLastTickRestartsOrDestroysIt)
{
    // The timer is restarted, and later destroyed, from within its own tick. Neither round may
    // then log a completion.
    const Watcher interfere = timer->tick.watch([this] {
        if (log == "123")
            timer->restart();
        else if (log == "123123")
            timer.reset();
    });
    timer->start();
    clock.advance(1s);

    EXPECT_EQ(log, "123123");
    EXPECT_EQ(clock.scheduled(), 0);
}

TEST(SystemClock, CallsBackUnlessTheHandleHasDied)
{
    QString log;
    // Due before the other callback, so it would appear in the log first if it still ran.
    Watcher dropped = Clock::current().after(0ms, [&] { log += "dropped"; });
    const Watcher kept = Clock::current().after(5ms, [&] { log += "kept"; });
    dropped.reset();

    ASSERT_TRUE(waitUntil([&] { return !log.isEmpty(); }));
    EXPECT_EQ(log, "kept");
}

} // namespace
} // namespace nexavo
