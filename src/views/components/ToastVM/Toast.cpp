/*
 * Shows toasts one after another from a queue that all callers share. `show` appends a toast and
 * opens it if none is on display; appearing on the screen starts its timer, the timer closes it,
 * and its leaving the screen opens the next.
 */
#include "views/components/ToastVM/Toast.h"

#include "runtime/ui/Labels.h"

namespace nexavo {
namespace {

QList<Ref<Toast>> _toastQueue;
Ref<Toast> _currentToastDisplayed;

} // namespace

Toast::Toast()
{
    m_watchers += duration.watch([this](Duration period) { _displayTimer.setDelay(period); });
    m_watchers += _displayTimer.complete.watch([this] { close(); });
    m_watchers += isPopUp.watch([this](bool shown) {
        if (shown) {
            _displayTimer.start();
        } else {
            _displayTimer.stop();
            displayNextToast();
        }
    });
}

Ref<Toast> Toast::show(const QString& text, Duration duration)
{
    auto toast = std::make_shared<Toast>();
    toast->label = text;
    toast->duration = duration;
    _toastQueue.append(toast);
    if (!_currentToastDisplayed)
        displayNextToast();
    return toast;
}

void Toast::notice(const QString& key, Duration duration)
{
    show(nexavo::label(key), duration)->setGravity(HORIZONTAL_CENTER | VERTICAL_CENTER);
}

void Toast::displayNextToast()
{
    // An empty queue leaves null here, by which the next `show` knows that it may open its toast
    // at once.
    _currentToastDisplayed = _toastQueue.isEmpty() ? nullptr : _toastQueue.takeFirst();
    if (_currentToastDisplayed)
        _currentToastDisplayed->open(Modality::Modeless);
}

void Toast::setGravity(uint flags, double xOffset, double yOffset)
{
    gravity = flags;
    offset = QPointF(xOffset, yOffset);
}

void Toast::cancel()
{
    close();
    _toastQueue.removeIf([this](const Ref<Toast>& toast) { return toast.get() == this; });
}

void Toast::withdrawAll()
{
    // The queue is emptied first, or the toast leaving the screen would bring up the next one.
    _toastQueue.clear();
    if (const Ref<Toast> shown = _currentToastDisplayed)
        shown->remove();
}

QPointF Toast::place(uint flags, QSizeF size, QSizeF room, double margin) const
{
    // A toast of 200 by 50 in a room of 400 by 800 leaves 200 by 750 free. With a margin of 20,
    // `BOTTOM | HORIZONTAL_CENTER` gives (100, 730) and `TOP | LEFT` gives (20, 20). Without flags
    // it is centred at the bottom.
    const QSizeF free = room - size;
    double x = free.width() / 2;
    if (flags & (LEFT | RIGHT))
        x = flags & LEFT ? margin : free.width() - margin;
    double y = free.height() - margin;
    if (flags & (TOP | VERTICAL_CENTER))
        y = flags & TOP ? margin : free.height() / 2;
    return QPointF(x, y).toPoint();
}

} // namespace nexavo
