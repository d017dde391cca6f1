/*
 * Runs the same session three times and expects timers and subscriptions, counted a minute after
 * each sign-out, to stay at the first session's level.
 */
#include "flows/Tour.h"

namespace nexavo {
namespace {

using LongRunTest = Flow;

TEST_F(LongRunTest, ScreensAndSessionsLeaveNoTimerOrSubscriptionBehind)
{
    phone.placeAt({4.65, -74.06});
    signInAs();
    const auto leftAfterASession = [this] {
        tourScreens(*this, [this](const QString& control) { tap(control); });
        signOut();
        advance(60s);
        const std::pair left(clock.scheduled(), Subscription::alive());
        submitCredentials("ana", "ana-2026");
        return left;
    };

    // What is created once and kept counts in this baseline.
    const auto warm = leftAfterASession();
    for (int session = 0; session < 2; ++session)
        EXPECT_EQ(leftAfterASession(), warm);
}

} // namespace
} // namespace nexavo
