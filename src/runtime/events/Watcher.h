#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace nexavo {

/// A handle on a subscription, a scheduled call or a request in flight. What it stands for ends when the
/// handle dies, is reset or is assigned another, so a holder can never be called after it has gone.
class [[nodiscard]] Watcher
{
public:
    Watcher() = default;
    explicit Watcher(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Watcher(Watcher&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    ~Watcher() { reset(); }

    Watcher& operator=(Watcher&& other) noexcept
    {
        const Watcher previous(std::exchange(m_cancel, std::exchange(other.m_cancel, {})));
        return *this;
    }

    void reset()
    {
        if (const auto cancel = std::exchange(m_cancel, {}))
            cancel();
    }

    /// Gives up the handle and lets what it stands for run its course.
    void detach() { m_cancel = {}; }

    explicit operator bool() const { return static_cast<bool>(m_cancel); }

private:
    std::function<void()> m_cancel;
};

/// Several watchers that end together: `m_watchers += field.watch(...)`.
class Watchers
{
public:
    void operator+=(Watcher watcher) { m_watchers.push_back(std::move(watcher)); }
    void clear() { m_watchers.clear(); }

private:
    std::vector<Watcher> m_watchers;
};

} // namespace nexavo
