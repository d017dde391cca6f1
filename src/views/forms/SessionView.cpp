/*
 * Puts the shared header on a screen as it starts, and divides the buttons of a grid screen into
 * rows, again after each change of the stage's size.
 */
#include "views/forms/SessionView.h"

#include "runtime/ui/Stage.h"

namespace nexavo {

void SessionView::initialize()
{
    m_header->place();
    m_header->ShowMenuButton(true);
}

void ButtonGridView::initialize()
{
    SessionView::initialize();
    redistributeComponents();
    const Stage& stage = Stage::current();
    for (const Field<int>* side : {&stage.width, &stage.height})
        m_resize += side->watch([this] { redistributeLater(); });
}

void ButtonGridView::redistributeComponents()
{
    const QVariantList all = placedButtons();
    // Six buttons in portrait give 6 / 2 = 3 for each row; in landscape the first row takes all
    // six and the second is empty.
    const qsizetype inFirstRow = Stage::current().landscape ? all.size() : all.size() / 2;
    groupFirst = all.first(inFirstRow);
    groupSecond = all.sliced(inFirstRow);
}

void ButtonGridView::redistributeLater()
{
    // A turn changes both width and height; the second change finds the flag set and adds no
    // further call.
    if (std::exchange(m_isRedistributionDue, true))
        return;
    callLater([this] {
        // Cleared before the work, so that a change made during it can schedule another pass.
        m_isRedistributionDue = false;
        redistributeComponents();
    });
}

} // namespace nexavo
