#pragma once

#include "runtime/ui/View.h"

class QQuickItem;

namespace nexavo {

/// The stack of screens; only the top one exists. Changes take effect together before the next frame, so a
/// screen outlives the handler in which it navigates.
class ViewNavigator
{
public:
    /// Makes the layout of a screen and puts it on display.
    using Presenter = std::function<std::unique_ptr<QQuickItem>(View&)>;

    explicit ViewNavigator(Presenter present);
    ~ViewNavigator();

    template <class Screen>
    void pushView()
    {
        m_stack.push_back([] { return std::unique_ptr<View>(std::make_unique<Screen>()); });
        commitLater();
    }

    /// Goes back one screen; the first one stays.
    void popView();
    void popToFirstView();
    void popAll();

    [[nodiscard]] View* activeView() const { return m_view.get(); }
    /// Whether the active screen is of the class of that name.
    [[nodiscard]] bool isActive(QLatin1StringView className) const;
    [[nodiscard]] int length() const { return static_cast<int>(m_stack.size()); }

    /// A screen has been pushed or uncovered; it is the active one.
    Signal<View&> viewAdded;

private:
    void keep(std::size_t length);
    void commitLater();
    void commit();
    void discardActiveView();

    Presenter m_present;
    std::vector<std::function<std::unique_ptr<View>()>> m_stack;
    std::unique_ptr<View> m_view;
    std::unique_ptr<QQuickItem> m_layout;
    Watcher m_commit;
};

} // namespace nexavo
