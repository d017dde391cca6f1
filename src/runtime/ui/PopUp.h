#pragma once

#include "runtime/events/ObservableList.h"
#include "runtime/time/Animation.h"
#include "runtime/ui/Component.h"

namespace nexavo {

/// Something shown above the screens. It is made with `std::make_shared`, and the pop-up layer keeps it alive
/// while it is open. Its layout keeps it in place, centred as a rule, through every resize and turn.
class PopUp : public nexavo::Component, public std::enable_shared_from_this<PopUp>
{
    Q_OBJECT

public:
    enum class Modality { Modal, Modeless };

    static constexpr Duration FadeDuration = 120ms;

    /// The open pop-ups, the lowest first.
    static const RecordList<PopUp>& stack();
    /// Takes every pop-up off the screen, as `remove` does.
    static void removeAll();

    /// A modal pop-up takes all input away from what lies beneath it.
    void open(Modality modality = Modality::Modal);
    /// Fades out, leaves the layer and only then sends `closed`. Ignored unless the pop-up is open.
    Q_INVOKABLE void close(bool commit = false);
    /// Leaves the layer at once, without a transition and without `closed`.
    void remove();

    /// True from `open` until the pop-up has left the layer.
    NX_FIELD(bool, isPopUp)
    NX_FIELD(bool, isModal)
    /// While it fades out, a pop-up takes no more input: its answer is final.
    NX_FIELD(bool, isClosing)
    NX_FIELD(double, opacity, 0)

    /// Set before `open`. While such a pop-up is shown, ordinary ones open beneath it.
    bool staysOnTop = false;

    /// Carries the commit flag.
    Signal<bool> closed;
    /// A press has landed beside the modal pop-up.
    Signal<> pressedOutside;

private:
    void fadeTo(double target, std::function<void()> ended = {});

    Animation m_fade;
};

} // namespace nexavo
