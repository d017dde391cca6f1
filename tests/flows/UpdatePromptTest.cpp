/*
 * Checks when the offer of a newer version appears after a sign-in, what it says and which store
 * it opens. The settings file supplies the switch, the version and the notes for a platform and
 * language, and the answer at StandIn::RestrictionPath can forbid the offer. Both have to be
 * scripted before signInAs(); signInWith() then waits for the late vehicle list, after which the
 * dialog can be checked.
 */
#include "core/control/RequestEvents.h"
#include "flows/Flow.h"

namespace nexavo {
namespace {

struct UpdatePromptTest : Flow
{
    UpdatePromptTest()
    {
        // The restriction is known by the time the vehicles arrive.
        service.script("GetUserDeviceShort", Answer::late(2s));
    }

    void signInWith(const QByteArray& settings, int vehicleId = 501, const QString& locale = Labels::Spanish)
    {
        service.settingsFile = "Version = 4.0\r\n" + settings;
        signInAs("ana", vehicleId, locale);
        // Matches the delay scripted in the constructor, so the vehicles have arrived on return.
        advance(2s);
    }

    static QString offerOf(const QString& version, const QString& notes = {})
    {
        return label("Header.ActualizeVersion", {version}) + "\n " + notes + "\n ";
    }
};

TEST_F(UpdatePromptTest, ItListsFourNotesAndNowOpensTheStore)
{
    signInWith("isShowUpdateAndroid = 1\r\nMarketversion_Es_AND = 1.3.0;A;B;C;D;E;F\r\n");
    EXPECT_EQ(service.received(StandIn::RestrictionPath).first().request.field("Login"), "ana");
    // Six notes are supplied, A to F, and the list ends after D.
    EXPECT_EQ(dialogMessage(), offerOf("1.3.0", "\n * A\n * B\n * C\n * D"));
    tapText(label("Header.ActualizeVersion.Now"));
    EXPECT_THAT(phone.openedUrls, testing::ElementsAre(testing::Truly(
                                      [](const QString& url) { return url.contains("/android/"); })));

    // The vehicles are fetched a second time in the same session, which must not repeat the offer.
    GetUserDeviceShortEvent().dispatch();
    settle();
    EXPECT_EQ(dialogMessage(), QString());
}

TEST_F(UpdatePromptTest, AnIPhoneInEnglishHasItsOwnVersionAndStoreAndAnOlderVersionCounts)
{
    phone.facts.platform = Device::Platform::IOS;
    signInWith("isShowUpdateiOS = 1\r\nMarketversion_En = 1.2.0\r\n", 501, Labels::English);
    EXPECT_EQ(dialogMessage(), offerOf("1.2.0"));
    tap("cmdButtonYES");
    EXPECT_TRUE(phone.openedUrls.value(0).contains("/ios/"));
}

TEST_F(UpdatePromptTest, TheStolenNoticeFollowsItExceptAfterTheLock)
{
    signInWith("isShowUpdateAndroid = 1\r\nMarketversion_Es_AND = 2.0\r\n", 504);
    tapText(label("Header.ActualizeVersion.Later"));
    acknowledge("Header.SelectedDevice.Stolen");

    advance(15min);
    tapAt({4, 300});
    type("ana-2026");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(dialogMessage(), offerOf("2.0"));
    // Only the offer returns after the lock; declining it must not bring up the stolen notice
    // again.
    tap("cmdButtonNO");
    EXPECT_EQ(dialogMessage(), QString());
    EXPECT_THAT(phone.openedUrls, testing::IsEmpty());
}

// The name becomes part of the test's name, so it must be unique and consist of letters and
// digits.
struct Refusal
{
    const char* name;
    const char* settings;
    const char* restriction;
};

struct NoUpdatePromptTest : UpdatePromptTest, testing::WithParamInterface<Refusal>
{};

TEST_P(NoUpdatePromptTest, ItIsNotOffered)
{
    service.script(StandIn::RestrictionPath, Answer::body(GetParam().restriction));
    signInWith(GetParam().settings);
    // The offer is due once the vehicles are there, so without them a missing dialog would prove
    // nothing.
    ASSERT_FALSE(model.devices->isEmpty());
    EXPECT_EQ(dialogMessage(), QString());
}

// The last case differs from an allowed one only by a line feed after the 1, so the answer is
// compared exactly and not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Conditions, NoUpdatePromptTest,
    testing::Values(
        Refusal{"SameVersion", "isShowUpdateAndroid = 1\r\n", "1"},
        Refusal{"OtherPlatformsSwitch", "isShowUpdateiOS = 1\r\nMarketversion_Es_AND = 2.0\r\n", "1"},
        Refusal{"RestrictedCountry", "isShowUpdateAndroid = 1\r\nMarketversion_Es_AND = 2.0\r\n", "0"},
        Refusal{"InexactStatus", "isShowUpdateAndroid = 1\r\nMarketversion_Es_AND = 2.0\r\n", "1\n"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace nexavo
