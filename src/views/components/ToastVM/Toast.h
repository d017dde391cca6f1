#pragma once

#include "runtime/time/Timer.h"
#include "runtime/ui/PopUp.h"

#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// A short notice that takes no touches and goes away by itself. One shows at a time; the rest wait their
/// turn.
class Toast : public nexavo::PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Toasts are shown from C++")

public:
    enum Gravity : uint {
        TOP = 1,
        BOTTOM = 2,
        VERTICAL_CENTER = 4,
        LEFT = 8,
        RIGHT = 16,
        HORIZONTAL_CENTER = 32
    };

    static constexpr Duration DefaultDuration = 4s;

    Toast();

    static Ref<Toast> show(const QString& text, Duration duration = DefaultDuration);
    /// Shows the text of a key in the middle of the screen, as all the app's notices are.
    static void notice(const QString& key, Duration duration = DefaultDuration);

    [[nodiscard]] QString layoutName() const override { return "ToastSkin"; }

    /// The offsets are subtracted from the position.
    void setGravity(uint flags, double xOffset = 0, double yOffset = 0);
    /// Withdraws a toast that waits, or ends the time of one that shows.
    void cancel();
    /// Withdraws every toast that waits and takes the one that shows off the screen.
    static void withdrawAll();

    NX_FIELD(QString, label)
    /// Counted from when the toast is put on the screen.
    NX_FIELD(Duration, duration, 1s)
    NX_FIELD(uint, gravity, BOTTOM | HORIZONTAL_CENTER)
    NX_FIELD(QPointF, offset)

    /// Where a toast of that size goes within `room`.
    Q_INVOKABLE [[nodiscard]] QPointF place(uint flags, QSizeF size, QSizeF room, double margin) const;

private:
    static void displayNextToast();

    Timer _displayTimer{1s, 1};
    Watchers m_watchers;
};

} // namespace nexavo
