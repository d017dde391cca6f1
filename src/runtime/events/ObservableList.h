#pragma once

#include "runtime/events/Field.h"

#include <QList>

#include <algorithm>

namespace nexavo {

/// An ordered list that tells its watchers when its contents change. A field holds one by Ref, so replacing
/// the list notifies the field's watchers and changing it in place notifies only the list's.
template <class T>
class ObservableList
{
public:
    ObservableList() = default;
    explicit ObservableList(QList<T> items) : m_items(std::move(items)) {}

    static Ref<ObservableList> make(QList<T> items = {})
    {
        return std::make_shared<ObservableList>(std::move(items));
    }

    [[nodiscard]] const QList<T>& items() const { return m_items; }
    [[nodiscard]] int size() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] bool isEmpty() const { return m_items.isEmpty(); }
    [[nodiscard]] const T& at(int index) const { return m_items.at(index); }
    [[nodiscard]] const T& first() const { return m_items.first(); }
    [[nodiscard]] const T& last() const { return m_items.last(); }
    [[nodiscard]] auto begin() const { return m_items.cbegin(); }
    [[nodiscard]] auto end() const { return m_items.cend(); }

    /// The first item that matches, or an empty one.
    template <class Predicate>
    [[nodiscard]] T find(Predicate matches) const
    {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? T{} : *found;
    }

    void append(T item) { insert(size(), std::move(item)); }

    void insert(int index, T item)
    {
        m_items.insert(index, std::move(item));
        m_changed.notify();
    }

    void removeAt(int index)
    {
        m_items.removeAt(index);
        m_changed.notify();
    }

    template <class Predicate>
    void removeIf(Predicate matches)
    {
        if (m_items.removeIf(matches) > 0)
            m_changed.notify();
    }

    template <class Key>
    void sortBy(Key key)
    {
        std::ranges::stable_sort(m_items, {}, key);
        m_changed.notify();
    }

    void clear()
    {
        removeIf([](const T&) { return true; });
    }

    Watcher watch(std::function<void()> handler) const { return m_changed.watch(std::move(handler)); }

private:
    QList<T> m_items;
    Signal<> m_changed;
};

template <class T>
using RecordList = ObservableList<Ref<T>>;

} // namespace nexavo
