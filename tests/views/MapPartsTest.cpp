/*
 * Checks three separate parts of the map screens: the paths of the country tiles, the chaining of
 * traffic segments, and the tab bar. The first two are plain calls compared with tables of
 * expected results. The tab bar is built from inline QML and tapped on the stage of a launched
 * app.
 */
#include "flows/Flow.h"
#include "views/forms/maps/TrafficChain.h"
#include "views/mediator/CountryLayers.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace nexavo {
namespace {

TEST(CountryLayers, NameATileAsTheirServersDo)
{
    const auto path = [](const TileSource& source, QPoint tile, int zoom) {
        // Compares the path alone, so the host and any query stay out of the test.
        return QUrl(source.getTileURL(tile, zoom)).path();
    };
    // The level is decimal, but row and column are eight hexadecimal digits, with the row (y)
    // first: y 15 gives R0000000f and x 9 gives C00000009.
    EXPECT_EQ(path(ColumbiaLayer(), {9, 15}, 5), "/tiles/Colombia/L05/R0000000f/C00000009.png");
    // 131071 is 2^17 - 1, the last column at zoom 17, or 1ffff in hexadecimal.
    EXPECT_EQ(path(EcuadorLayer(), {131071, 255}, 17), "/tiles/Ecuador/L17/R000000ff/C0001ffff.png");
    EXPECT_EQ(path(ValenciaCityVenezuelaLayer(), {0, 0}, 0), "/tiles/Venezuela/L00/R00000000/C00000000.png");
    // This layer uses plain decimal numbers in the order zoom, x, y.
    EXPECT_EQ(path(MexicoLayer(), {7, 14}, 5), "/5/7/14.png");
}

using Ends = QList<std::pair<double, double>>;

/// The places in the list of the segments that are chained.
QList<int> chainOf(const Ends& ends)
{
    Segments segments;
    for (const auto& [from, to] : ends) {
        const auto segment = std::make_shared<TrafficLocationPointVO>();
        // The Id is the place in the input list, so the sorted chain can be read back as a list of
        // places.
        segment->Id = static_cast<double>(segments.size());
        segment->Point_X1 = from;
        segment->Point_X2 = to;
        // With each Y at zero, X alone decides which ends meet.
        segment->Point_Y1 = segment->Point_Y2 = 0;
        segments << segment;
    }
    QList<int> chain;
    for (const Ref<TrafficLocationPointVO>& segment : SortSegmentPoints(segments))
        chain << static_cast<int>(segment->Id);
    return chain;
}

TEST(TrafficChain, StartsWhereNoSegmentEndsAndUsesEachSegmentOnce)
{
    // In the second filled case both segments could start, and the later one wins while the other
    // is dropped. At a fork the first match is taken, and a closed ring starts with its first
    // segment. In the last case an unset end matches nothing, not even another unset one, so
    // segment 1 counts as a start and leads to segment 0.
    const std::pair<Ends, QList<int>> cases[] = {
        {{}, {}},
        {{{3, 4}, {1, 2}, {2, 3}}, {1, 2, 0}},
        {{{1, 2}, {5, 6}}, {1}},
        {{{1, 2}, {2, 3}, {2, 4}}, {0, 1}},
        {{{2, 3}, {1, 2}, {3, 1}}, {0, 2, 1}},
        {{{1, 1}, {1, 1}}, {0, 1}},
        {{{1, NotSet}, {NotSet, 1}}, {1, 0}},
    };
    for (const auto& [ends, chain] : cases)
        EXPECT_EQ(chainOf(ends), chain);
    // Each of these segments could follow any other, so the chain ends only because none is used
    // twice.
    EXPECT_EQ(chainOf(Ends(20'000, {1, 1})).size(), 20'000);
}

using TabBarTest = Flow;

TEST_F(TabBarTest, ACloseButtonReportsItsTabAndLeavesItThere)
{
    launch();
    QQmlComponent component(&Stage::current().engine());
    component.setData(R"(import QtQuick
        import Nexavo.Views
        BriskoTabBar {
            property int closed: -1
            tabs: ["One", "Two", "A title that is far too long for a tab"]
            closeButton: Icon { name: "close" }
            onCloseTab: index => closed = index
        })",
                      {});
    const std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(bar) << component.errorString().toStdString();
    // This only places the bar in the scene; the unique_ptr above still owns it.
    bar->setParentItem(Stage::current().window().contentItem());
    settle();

    tap(*findAll("closeButton").last());
    EXPECT_EQ(bar->property("closed"), 2);
    // The bar reports the tab but does not remove it: that is left to whoever handles closeTab.
    ASSERT_EQ(findAll("tab").size(), 3);
    // The long title does not widen its tab beyond 150.
    EXPECT_EQ(findAll("tab").last()->width(), 150);

    QQuickItem& second = *findAll("tab").at(1);
    const qreal width = second.width();
    second.setProperty("closeable", false);
    tap(second);
    // The tap selects the tab, and the one that is not closeable gives back the 16 its button
    // took.
    EXPECT_EQ(bar->property("selectedIndex"), 1);
    EXPECT_EQ(findAll("closeButton").size(), 2);
    EXPECT_EQ(second.width(), width - 16);
}

} // namespace
} // namespace nexavo
