#pragma once

#include "runtime/time/Clock.h"

#include <QEasingCurve>

namespace nexavo {

/// Moves a number from one value to another on the current clock.
class Animation
{
public:
    static constexpr Duration Frame = 16ms;

    struct Course
    {
        double from = 0;
        double to = 1;
        Duration duration = 200ms;
        QEasingCurve::Type easing = QEasingCurve::OutQuad;
    };

    Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    /// Replaces the animation under way. `apply` gets the first value at once and one more at every frame;
    /// `ended` follows the last, unless the animation was stopped or replaced.
    void play(const Course& course, std::function<void(double)> apply, std::function<void()> ended = {});
    void stop() { m_run.reset(); }
    [[nodiscard]] bool isPlaying() const { return m_run != nullptr; }

    /// Whether any animation in the process is playing.
    static bool anyPlaying();

private:
    struct Run;
    void step();

    std::shared_ptr<Run> m_run;
};

} // namespace nexavo
