/*
 * Drives a stage with pages and a pop-up through taps, keys and navigation, and compares the
 * logged steps with the expected order. The fixture shows a first page and then clears the log, so
 * a test sees only its own events. Navigation and transitions take effect when the stage settles,
 * which is why several tests make more than one change before settling. The last test needs no
 * stage and maps screen sizes to density classes.
 */
#include "runtime/ui/Density.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/PopUp.h"
#include "support/ui/UiDriver.h"

namespace nexavo {
namespace {

using testing::ElementsAre;

// Shared by the whole program because pages also write to it from their destructors; the fixture
// clears it before each test.
QStringList events;

struct BareSkin : Component
{
    [[nodiscard]] QString layoutName() const override { return "BareSkinLayout"; }
};

template <char Name>
struct Page : View
{
    ~Page() override { note("gone"); }
    [[nodiscard]] QString layoutName() const override { return "SampleLayout"; }
    void initialize() override { note("initialize"); }
    void creationComplete() override { note("complete"); }
    void activate() override { note("activate"); }
    void deactivate() override { note("deactivate"); }
    static void note(const QString& step) { events << QChar(Name) + (" " + step); }
};

struct Sheet : PopUp
{
    [[nodiscard]] QString layoutName() const override { return "SampleLayout"; }
};

struct StageTest : testing::Test, UiDriver
{
    StageTest()
    {
        navigator().pushView<Page<'A'>>();
        showStage();
        events.clear();
    }

    ManualClock& drivenClock() override { return clock; }

    ManualClock clock;
    Stage stage{QUrl::fromLocalFile(NEXAVO_SOURCE_DIR "/tests/runtime/ui/layouts/"), QSize(300, 500),
                std::make_unique<BareSkin>()};
    Ref<Sheet> sheet = std::make_shared<Sheet>();
};

TEST_F(StageTest, MakesAScreenWhenItIsShownAndDiscardsItWhenItIsCovered)
{
    const Watcher added = navigator().viewAdded.watch([] { events << "added"; });
    navigator().pushView<Page<'B'>>();
    settle();
    EXPECT_THAT(events,
                ElementsAre("A deactivate", "A gone", "B initialize", "added", "B complete", "B activate"));

    events.clear();
    // Three changes before settling count as one: page C is never made, and the pop on the first
    // view has no effect. Page A was discarded when it was covered, so it is made anew.
    navigator().pushView<Page<'C'>>();
    navigator().popToFirstView();
    navigator().popView();
    settle();
    EXPECT_THAT(events,
                ElementsAre("B deactivate", "B gone", "A initialize", "added", "A complete", "A activate"));
}

TEST_F(StageTest, AModalPopUpTakesThePointerAndTheKeys)
{
    Watchers watchers;
    watchers += sheet->pressedOutside.watch([] { events << "outside"; });
    watchers += stage.pointerMoved.watch([] { events << "moved"; });
    watchers += stage.backKey.watch([] { events << "back"; });
    enter("View/field", "screen");
    // Drops what was logged while the text was entered into the page.
    events.clear();

    sheet->open();
    tapAt({5, 5});
    type("lost");
    enter("PopUp/field", "sheet");
    pressKey(Qt::Key_Tab);
    type("!");
    pressKey(Qt::Key_Escape);

    // The tap outside is reported by the sheet and does not move the pointer for the stage, and
    // Escape counts as the back key. The typed text "lost" does not reach the page.
    EXPECT_THAT(events, ElementsAre("outside", "back"));
    EXPECT_EQ(textOf("View/field"), "screen");
    sheet->remove();
    // Once the sheet is removed, the field on the page has the keys again without a tap.
    type("!");
    EXPECT_EQ(textOf("View/field"), "screen!");
}

TEST_F(StageTest, APopUpReportsItsClosingAfterTheTransitionButNotItsRemoval)
{
    const Watcher closing = sheet->closed.watch([this](bool commit) {
        events << (commit && !sheet->isPopUp && !isShown("PopUp") ? "committed" : "wrong");
    });
    sheet->open(PopUp::Modality::Modeless);
    sheet->close(true);
    // Removal cuts the transition short, so the close begun before it is never reported, and
    // closing a removed sheet does nothing.
    sheet->remove();
    sheet->close(true);
    settle();
    EXPECT_THAT(events, ElementsAre());

    sheet->open();
    settle();
    sheet->close(true);
    // The first close decides: the second neither changes the commit nor adds a report. The sheet
    // counts as open until its transition has ended.
    sheet->close(false);
    EXPECT_TRUE(sheet->isPopUp);
    settle();
    EXPECT_THAT(events, ElementsAre("committed"));
}

TEST_F(StageTest, FollowsATurnAndAChangeOfLanguage)
{
    sheet->open();
    turn();
    Labels::instance().locale = Labels::English;

    EXPECT_TRUE(stage.landscape);
    EXPECT_EQ(centreOf(item("PopUp")), QPoint(250, 150));
    EXPECT_EQ(item("View").size(), QSizeF(500, 300));
    // The page and the sheet use the same layout, so the new label appears once for each.
    EXPECT_THAT(visibleTexts(), ElementsAre("Yes", "Yes"));
}

TEST(SpecialCaseMapping, SortsScreensIntoThreeClasses)
{
    const struct
    {
        // Ordinary screens change class between 199.9 and 200 dpi and just above 280. Some screens
        // are exceptions: 976 by 600 gives 320 at exactly 160 dpi but 160 at 160.5, and a side of
        // 1001 gives 320 even at 96 dpi.
        double dpi;
        QSize size;
        int expected;
    } screens[] = {{160, {976, 600}, 320},   {264, {600, 976}, 320}, {150, {976, 600}, 160},
                   {160.5, {976, 600}, 160}, {96, {600, 1001}, 320}, {150, {1000, 1000}, 160},
                   {199.9, {800, 480}, 160}, {200, {800, 480}, 240}, {280, {800, 480}, 240},
                   {280.5, {800, 480}, 320}};
    for (const auto& screen : screens)
        EXPECT_EQ(SpecialCaseMapping(screen.dpi, screen.size).runtimeDPI(), screen.expected) << screen.dpi;
}

} // namespace
} // namespace nexavo
