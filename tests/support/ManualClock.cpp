/*
 * Keeps waiting calls in a map sorted by due time, from which `advance` takes the front one while
 * it moves the time along.
 */
#include "support/ManualClock.h"

namespace nexavo {

ManualClock::ManualClock(QDateTime start) : m_start(std::move(start)) {}

Watcher ManualClock::after(Duration delay, std::function<void()> callback)
{
    // A negative delay counts as zero, and the sequence number keeps calls with the same due time
    // in the order they were made.
    const std::pair key(m_elapsed + std::max(delay, 0ms), m_sequence++);
    m_calls->emplace(key, std::move(callback));
    return Watcher([weak = std::weak_ptr(m_calls), key] {
        // Extracted, not erased: what the call holds may cancel other calls as it dies.
        if (const auto calls = weak.lock())
            calls->extract(key);
    });
}

void ManualClock::advance(Duration duration, const std::function<void()>& afterEach)
{
    const Duration end = m_elapsed + duration;
    // The front is looked up afresh each round, so calls made by calls run too: advancing by 10
    // ms, a call at 4 that asks for 5 more sees it run at 9.
    while (!m_calls->empty() && m_calls->begin()->first.first <= end) {
        {
            const auto due = m_calls->extract(m_calls->begin());
            m_elapsed = due.key().first;
            due.mapped()();
        }
        if (afterEach)
            afterEach();
    }
    m_elapsed = end;
}

} // namespace nexavo
