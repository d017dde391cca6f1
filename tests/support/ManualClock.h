#pragma once

#include "runtime/time/Clock.h"

#include <map>
#include <memory>

namespace nexavo {

/// A clock that stands still until the test advances it. It is the current clock for as long as it lives.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime({2026, 3, 5}, {9, 30}));

    [[nodiscard]] QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    [[nodiscard]] Duration elapsed() const override { return m_elapsed; }
    Watcher after(Duration delay, std::function<void()> callback) override;

    /// Runs the calls that fall due, in order and each at its own time, and `afterEach` after each of them.
    void advance(Duration duration, const std::function<void()>& afterEach = {});

    /// How many calls are waiting for their time.
    [[nodiscard]] int scheduled() const { return static_cast<int>(m_calls->size()); }

private:
    using Calls = std::map<std::pair<Duration, quint64>, std::function<void()>>;

    QDateTime m_start;
    Duration m_elapsed{};
    quint64 m_sequence = 0;
    std::shared_ptr<Calls> m_calls = std::make_shared<Calls>();
    Watcher m_installation = install(*this);
};

} // namespace nexavo
