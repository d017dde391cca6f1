/*
 * Keeps a stack of functions that make screens, and at most one live screen with its layout.
 * Pushing and popping change only the stack and schedule `commit`, which takes down the old screen
 * and builds the one now on top.
 */
#include "runtime/ui/ViewNavigator.h"

#include "runtime/time/Clock.h"

#include <QQuickItem>

namespace nexavo {

ViewNavigator::ViewNavigator(Presenter present) : m_present(std::move(present)) {}

ViewNavigator::~ViewNavigator()
{
    discardActiveView();
}

void ViewNavigator::popView()
{
    if (m_stack.size() > 1)
        keep(m_stack.size() - 1);
}

void ViewNavigator::popToFirstView()
{
    keep(1);
}

void ViewNavigator::popAll()
{
    keep(0);
}

bool ViewNavigator::isActive(QLatin1StringView className) const
{
    return m_view && m_view->className() == className;
}

void ViewNavigator::keep(std::size_t length)
{
    // A stack that is already short enough schedules nothing, so the screen on display is not
    // rebuilt.
    if (m_stack.size() <= length)
        return;
    m_stack.resize(length);
    commitLater();
}

void ViewNavigator::commitLater()
{
    // Replaces a commit that is still waiting: `popAll` and then `pushView` in one handler build
    // just the new screen.
    m_commit = Clock::current().after(0ms, [this] { commit(); });
}

void ViewNavigator::commit()
{
    discardActiveView();
    if (m_stack.empty())
        return;
    m_view = m_stack.back()();
    m_view->initialize();
    viewAdded.notify(*m_view);
    m_layout = m_present(*m_view);
    m_view->creationComplete();
    m_view->activate();
}

void ViewNavigator::discardActiveView()
{
    if (m_view)
        m_view->deactivate();
    // The layout goes before the screen that it was made for, since its bindings may read it.
    m_layout.reset();
    m_view.reset();
}

} // namespace nexavo
