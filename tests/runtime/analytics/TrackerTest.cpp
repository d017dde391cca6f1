#include "runtime/analytics/Tracker.h"

#include "support/Environment.h"

namespace nexavo {
namespace {

TEST(Tracker, SendsEachHitOnceEvenAfterAFailureAndAfterItHasGone)
{
    Environment world;
    world.service.script(StandIn::AnalyticsPath, Answer::status(503));
    {
        const Tracker tracker(world.service.server().url() + StandIn::AnalyticsPath, "NX-1", false);
        tracker.trackPageview("/");
        // The failure arrives before the second hit is made; two requests in the end show that the
        // first was not sent again.
        world.waitForNetwork();
        tracker.trackEvent("ACTIONSMOBILE", "a&t=b", "Señal + 1");
    }
    world.waitForNetwork();

    const QList<StandIn::Received> hits = world.service.received(StandIn::AnalyticsPath);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].request.target, "/collect?t=pageview&tid=NX-1&dp=%2F");
    EXPECT_EQ(hits[1].request.target,
              "/collect?t=event&tid=NX-1&ec=ACTIONSMOBILE&ea=a%26t%3Db&el=Se%C3%B1al+%2B+1");
}

} // namespace
} // namespace nexavo
