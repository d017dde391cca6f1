/*
 * Keeps the process-wide stack of open pop-ups and fades them in and out. `open` adds to the stack
 * and fades in; `close` fades out, then calls `remove` and sends `closed`. The stack holds a
 * strong reference in between, and the state flags make repeated calls do nothing.
 */
#include "runtime/ui/PopUp.h"

namespace nexavo {
namespace {

RecordList<PopUp>& openPopUps()
{
    static RecordList<PopUp> list;
    return list;
}

} // namespace

const RecordList<PopUp>& PopUp::stack()
{
    return openPopUps();
}

void PopUp::removeAll()
{
    // Walks a copy, because `remove` changes the list.
    for (const QList<Ref<PopUp>> shown = stack().items(); const Ref<PopUp>& popUp : shown)
        popUp->remove();
}

void PopUp::open(Modality modality)
{
    if (isPopUp)
        return;
    isModal = modality == Modality::Modal;
    isClosing = false;
    isPopUp = true;
    fadeTo(1);
    const auto isBeneath = [this](const Ref<PopUp>& other) { return staysOnTop || !other->staysOnTop; };
    // The count is the index to insert at: above two ordinary pop-ups and one that stays on top,
    // an ordinary one gets 2 and lands beneath the latter, while another that stays on top gets 3.
    openPopUps().insert(std::ranges::count_if(stack().items(), isBeneath), shared_from_this());
}

void PopUp::close(bool commit)
{
    if (!isPopUp || isClosing)
        return;
    isClosing = true;
    fadeTo(0, [this, commit] {
        // The stack may hold the last other reference, so this one keeps the pop-up alive until
        // `closed` has been sent.
        const Ref<PopUp> self = shared_from_this();
        remove();
        closed.notify(commit);
    });
}

void PopUp::remove()
{
    if (!isPopUp)
        return;
    const Ref<PopUp> self = shared_from_this();
    // Stopping the fade also drops its `ended`, so a removal during a fade-out sends no `closed`.
    m_fade.stop();
    openPopUps().removeIf([&](const Ref<PopUp>& popUp) { return popUp == self; });
    isPopUp = false;
}

void PopUp::fadeTo(double target, std::function<void()> ended)
{
    const auto apply = [this](double value) { opacity = value; };
    // Starts from the present opacity, so closing halfway through the fade-in does not jump.
    m_fade.play({.from = opacity, .to = target, .duration = FadeDuration}, apply, std::move(ended));
}

} // namespace nexavo
