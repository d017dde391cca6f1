#pragma once

#include "runtime/events/Watcher.h"

#include <memory>
#include <type_traits>

namespace nexavo {

/// One subscriber of a Signal.
class Subscription
{
public:
    Subscription() { ++s_alive; }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { --s_alive; }

    /// How many there are in the process; a figure that keeps growing is a leak.
    static int alive() { return s_alive; }

private:
    static inline int s_alive = 0;
};

/// Calls its subscribers at once, in the order in which they subscribed. A subscriber may subscribe,
/// unsubscribe, notify again or destroy the signal while it is being called.
template <class... Args>
class Signal
{
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// `handler` takes either the signal's arguments or none.
    template <class Handler>
    Watcher watch(Handler handler) const
    {
        auto slot = std::make_shared<Slot>();
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            slot->call = std::move(handler);
        else
            slot->call = [handler = std::move(handler)](Args...) mutable { handler(); };

        if (!m_slots)
            m_slots = std::make_shared<Slots>();
        m_slots->push_back(slot);

        return Watcher([list = std::weak_ptr(m_slots), weak = std::weak_ptr(slot)] {
            const auto ended = weak.lock();
            if (!ended)
                return;
            ended->active = false;
            if (const auto remaining = list.lock())
                std::erase(*remaining, ended);
        });
    }

    void notify(Args... args) const
    {
        if (!m_slots)
            return;
        const Slots snapshot = *m_slots;
        for (const auto& slot : snapshot) {
            if (slot->active)
                slot->call(args...);
        }
    }

    [[nodiscard]] bool isWatched() const { return m_slots && !m_slots->empty(); }

private:
    struct Slot : Subscription
    {
        std::function<void(Args...)> call;
        bool active = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // Made on demand: most fields of most records are never watched.
    mutable std::shared_ptr<Slots> m_slots;
};

} // namespace nexavo
