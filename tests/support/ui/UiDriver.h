#pragma once

#include "runtime/ui/Stage.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QImage>
#include <QQuickItem>

class QPointingDevice;

namespace nexavo {

/// Uses the current stage as a person would: through real pointer, touch and key events on its window.
///
/// A control is named by its `objectName`, or by a path of them ("btnDoors/button"). Only what is visible is
/// found, and what lies on top comes first. Each gesture ends with `settle`.
class UiDriver
{
public:
    virtual ~UiDriver() = default;

    /// Shows the window and waits until it has been drawn.
    void showStage();
    /// Lets what is under way run out: requests, next-frame calls and animations.
    void settle();
    /// Advances the clock, letting requests finish after each call that falls due, and then settles.
    void advance(Duration duration);

    [[nodiscard]] QQuickItem* find(const QString& path) const;
    [[nodiscard]] QList<QQuickItem*> findAll(const QString& name) const;
    /// Like `find`, but a control that is missing ends the test.
    [[nodiscard]] QQuickItem& item(const QString& path) const;
    [[nodiscard]] bool isShown(const QString& path) const { return find(path) != nullptr; }
    [[nodiscard]] bool isEnabled(const QString& path) const { return item(path).isEnabled(); }
    [[nodiscard]] QString textOf(const QString& path) const { return item(path).property("text").toString(); }
    /// Every text that is visible, from top to bottom.
    [[nodiscard]] QStringList visibleTexts() const;
    [[nodiscard]] bool shows(const QString& text) const { return visibleTexts().contains(text); }
    /// The class name of the active screen.
    [[nodiscard]] static QString screen();
    [[nodiscard]] static QPoint centreOf(const QQuickItem& item);

    /// Taps the middle of a control, after scrolling it into view.
    void tap(const QString& path) { tap(item(path)); }
    void tap(QQuickItem& control);
    void tapText(const QString& text);
    void tapAt(QPoint position);
    void press(QPoint position);
    void moveTo(QPoint position);
    void release(QPoint position);
    void drag(QPoint from, QPoint to);
    /// Taps a text field and types `text` in place of what it holds.
    void enter(const QString& path, const QString& text);
    void type(const QString& text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// For `QTest::touchEvent`.
    static QPointingDevice* touchScreen();

    void resize(QSize size);
    /// Turns the phone by a quarter.
    void turn();

    /// The texts that are cut, or that stick out of the window or of the item that clips them. What a list
    /// or a form has merely scrolled away does not count.
    [[nodiscard]] QStringList clippedTexts() const;
    /// Saves the window as `screenshots/<name>.png` in the build folder.
    QImage screenshot(const QString& name);
    /// For TearDown.
    void screenshotOnFailure();

protected:
    virtual ManualClock& drivenClock() = 0;
    /// Waits for the requests in flight, where the test makes any.
    virtual void finishRequests() { processEvents(); }

private:
    void runDueCalls(Duration duration);
};

} // namespace nexavo
