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
    m_turn = Stage::current().landscape.follow([this](bool) { redistributeComponents(); });
}

void ButtonGridView::redistributeComponents()
{
    const QVariantList all = placedButtons();
    const qsizetype inFirstRow = Stage::current().landscape ? all.size() : all.size() / 2;
    groupFirst = all.first(inFirstRow);
    groupSecond = all.sliced(inFirstRow);
}

} // namespace nexavo
