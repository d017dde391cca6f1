#pragma once

#include "runtime/events/Signal.h"

#include <QString>

#include <map>

namespace nexavo {

class Event
{
public:
    explicit Event(QString eventType) : type(std::move(eventType)) {}
    virtual ~Event() = default;

    QString type;
};

/// Hands each event to the listeners of its type, at once and in the order in which they subscribed.
class EventDispatcher
{
public:
    /// `listener` takes the event or nothing.
    template <class Listener>
    Watcher addEventListener(const QString& type, Listener listener)
    {
        return m_listeners[type].watch(std::move(listener));
    }

    [[nodiscard]] bool hasEventListener(const QString& type) const
    {
        const auto found = m_listeners.find(type);
        return found != m_listeners.end() && found->second.isWatched();
    }

    void dispatchEvent(const Event& event) const
    {
        if (const auto found = m_listeners.find(event.type); found != m_listeners.end())
            found->second.notify(event);
    }

private:
    std::map<QString, Signal<const Event&>> m_listeners;
};

} // namespace nexavo
