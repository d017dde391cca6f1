/*
 * Finds items in the visible tree of the current stage's window, sends input events to that window
 * and brings the program to rest afterwards. Lookups walk the tree anew on each call, so a pointer
 * they return holds only as long as the screen keeps that item. `settle` alternates between the
 * hand-driven clock, pending requests and a drawn frame until no animation plays. `press` and
 * `moveTo` do not settle, which lets a test look at the state in mid-gesture; `release` does.
 */
#include "support/ui/UiDriver.h"

#include "runtime/time/Animation.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

namespace nexavo {
namespace {

QQuickWindow* window()
{
    return &Stage::current().window();
}

/// The visible items below `item`, each before its children and later siblings before earlier ones.
void collectVisible(QQuickItem* item, QList<QQuickItem*>& found)
{
    const QList<QQuickItem*> children = item->childItems();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        // A hidden item takes its whole subtree with it, so the walk does not go below it.
        if ((*child)->isVisible()) {
            found.append(*child);
            collectVisible(*child, found);
        }
    }
}

QList<QQuickItem*> visibleItems(QQuickItem* root = window()->contentItem())
{
    QList<QQuickItem*> found;
    collectVisible(root, found);
    return found;
}

QString shownText(const QQuickItem* item)
{
    // An input is read by what it displays, which differs from its text when the characters are
    // masked. Items of other kinds give an empty string, which the callers pass over.
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    return item->inherits("QQuickText") ? item->property("text").toString() : QString();
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF({}, item->size()));
}

QQuickItem* scrollerOf(const QQuickItem* item)
{
    QQuickItem* ancestor = item->parentItem();
    while (ancestor && !ancestor->inherits("QQuickFlickable"))
        ancestor = ancestor->parentItem();
    return ancestor;
}

bool isClipped(const QQuickItem* text)
{
    // An elided text reports itself as truncated; one that is merely too wide is caught by its
    // content width, with a pixel to spare for rounding.
    if (text->property("truncated").toBool() || text->property("contentWidth").toReal() > text->width() + 1)
        return true;
    QRectF rect = sceneRect(text);
    for (const QQuickItem* box = text->parentItem(); box; box = box->parentItem()) {
        const QRectF bounds = sceneRect(box).adjusted(-1, -1, 1, 1);
        // From here up the text stands for the full height of the viewport, so vertical scrolling
        // is forgiven but sideways overflow is not. In a list from 100 to 400, a text scrolled to
        // 900 is checked as if it ran from 100 to 400.
        if (box->inherits("QQuickFlickable"))
            rect = QRectF(rect.left(), sceneRect(box).top(), rect.width(), box->height());
        // The item without a parent stands for the window, whose edge cuts a text whether or not
        // `clip` is set.
        if ((box->clip() || !box->parentItem()) && !rect.isEmpty() && !bounds.contains(rect))
            return true;
    }
    return false;
}

/// Waits for one frame, in which every layout takes its place.
void layOut()
{
    // A window that is not exposed draws no frame, and the wait below would run into its limit.
    if (!window()->isExposed())
        return;
    bool drawn = false;
    // Ends the connection on return, or a later frame would write to `drawn` after it is gone.
    const QObject scope;
    QObject::connect(window(), &QQuickWindow::afterAnimating, &scope, [&] { drawn = true; });
    window()->update();
    EXPECT_TRUE(waitUntil([&] { return drawn; }));
}

} // namespace

void UiDriver::showStage()
{
    window()->show();
    window()->requestActivate();
    EXPECT_TRUE(waitUntil([] { return window()->isExposed() && window()->isActive(); }));
    settle();
}

void UiDriver::runDueCalls(Duration duration)
{
    // Answers come in before time moves, so that calls they schedule are already in the clock when
    // it advances.
    finishRequests();
    drivenClock().advance(duration, [this] { finishRequests(); });
}

void UiDriver::settle()
{
    // While something plays, each round moves the clock by one frame; at rest it only runs what is
    // due now. Laying out can start an animation, hence the second look at the end. Every
    // animation has to finish, or this does not return.
    do {
        runDueCalls(Animation::anyPlaying() ? Animation::Frame : 0ms);
        if (!Animation::anyPlaying()) {
            layOut();
            runDueCalls(0ms);
        }
    } while (Animation::anyPlaying());
}

void UiDriver::advance(Duration duration)
{
    runDueCalls(duration);
    // Time can end up later than `duration`, by the frames that running animations still need.
    settle();
}

QQuickItem* UiDriver::find(const QString& path) const
{
    QQuickItem* found = window()->contentItem();
    for (const QString& name : path.split(u'/')) {
        // Each name is sought at any depth below the match before it, and the first match is
        // final: if the frontmost "btnDoors" holds no "button", another one behind it is not
        // tried.
        const QList<QQuickItem*> items = visibleItems(found);
        const auto match = std::ranges::find(items, name, &QObject::objectName);
        if (match == items.end())
            return nullptr;
        found = *match;
    }
    return found;
}

QList<QQuickItem*> UiDriver::findAll(const QString& name) const
{
    QList<QQuickItem*> items = visibleItems();
    items.removeIf([&](const QQuickItem* item) { return item->objectName() != name; });
    // Reading order, by top edge and then from left to right, replaces the front-to-back order of
    // the walk.
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) {
        return std::pair(sceneRect(item).top(), sceneRect(item).left());
    });
    return items;
}

QQuickItem& UiDriver::item(const QString& path) const
{
    if (QQuickItem* found = find(path))
        return *found;
    throw std::runtime_error("Nothing named " + path.toStdString() +
                             " is shown; the window reads: " + visibleTexts().join(" | ").toStdString());
}

QStringList UiDriver::visibleTexts() const
{
    QList<QQuickItem*> items = visibleItems();
    // Sorted by top edge alone, so texts at the same height keep the front-to-back order of the
    // walk.
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) { return sceneRect(item).top(); });
    QStringList texts;
    for (const QQuickItem* item : std::as_const(items)) {
        if (const QString text = shownText(item); !text.isEmpty())
            texts.append(text);
    }
    return texts;
}

QString UiDriver::screen()
{
    const View* view = navigator().activeView();
    return view ? view->className() : QString();
}

QPoint UiDriver::centreOf(const QQuickItem& item)
{
    return sceneRect(&item).center().toPoint();
}

void UiDriver::tap(QQuickItem& control)
{
    if (QQuickItem* scroller = scrollerOf(&control)) {
        const QRectF view = sceneRect(scroller);
        const QRectF rect = sceneRect(&control);
        // Scrolls just far enough. In a view from 100 to 500, a control from 520 to 560 gives a
        // shift of 60, one from 80 to 120 gives -20, and one that lies inside gives 0.
        const double shift =
            std::max(rect.bottom() - view.bottom(), 0.0) + std::min(rect.top() - view.top(), 0.0);
        scroller->setProperty("contentY", scroller->property("contentY").toReal() + shift);
    }
    // The centre is worked out only now, as scrolling has moved the control.
    tapAt(centreOf(control));
}

void UiDriver::tapText(const QString& text)
{
    const QList<QQuickItem*> items = visibleItems();
    const auto match = std::ranges::find(items, text, shownText);
    if (match == items.end())
        throw std::runtime_error("Nothing reads " + text.toStdString());
    tap(**match);
}

void UiDriver::tapAt(QPoint position)
{
    press(position);
    release(position);
}

void UiDriver::press(QPoint position)
{
    QTest::mousePress(window(), Qt::LeftButton, {}, position);
}

void UiDriver::moveTo(QPoint position)
{
    QTest::mouseMove(window(), position);
}

void UiDriver::release(QPoint position)
{
    QTest::mouseRelease(window(), Qt::LeftButton, {}, position);
    settle();
}

void UiDriver::drag(QPoint from, QPoint to)
{
    constexpr int steps = 10;
    press(from);
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    release(to);
}

void UiDriver::enter(const QString& path, const QString& text)
{
    tap(path);
    // Selecting everything first clears the field even when the new text is empty.
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    type(text);
}

void UiDriver::type(const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(character), {});
    settle();
}

void UiDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
    settle();
}

QPointingDevice* UiDriver::touchScreen()
{
    // Registered on first use and shared by all later calls.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

void UiDriver::resize(QSize size)
{
    window()->resize(size);
    // The stage learns of the new size through events, so the wait is for the stage and not for
    // the window.
    EXPECT_TRUE(waitUntil([&] { return QSize(Stage::current().width, Stage::current().height) == size; }));
    settle();
}

void UiDriver::turn()
{
    resize(window()->size().transposed());
}

QStringList UiDriver::clippedTexts() const
{
    QStringList clipped;
    for (const QQuickItem* item : visibleItems()) {
        if (item->inherits("QQuickText") && !shownText(item).isEmpty() && isClipped(item))
            clipped.append(shownText(item));
    }
    return clipped;
}

QImage UiDriver::screenshot(const QString& name)
{
    const QDir folder(NEXAVO_BINARY_DIR "/screenshots");
    folder.mkpath(".");
    QImage image = window()->grabWindow();
    EXPECT_TRUE(image.save(folder.filePath(name + ".png")));
    return image;
}

void UiDriver::screenshotOnFailure()
{
    if (!testing::Test::HasFailure())
        return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterised tests contain slashes, which would be taken for folders:
    // "Suite/Case.Name/0" is saved as "failed-Suite-Case.Name-0".
    screenshot(QStringLiteral("failed-%1.%2").arg(test->test_suite_name(), test->name()).replace(u'/', u'-'));
}

} // namespace nexavo
