/*
 * Moves a number along an easing curve, with `step` asking the clock for each next frame. What
 * belongs to one playing sits in a `Run`, which `play` replaces and `stop` drops, together with
 * the handle of its pending frame. `playing` counts the living runs.
 */
#include "runtime/time/Animation.h"

namespace nexavo {
namespace {

int playing = 0;

} // namespace

struct Animation::Run
{
    Run() { ++playing; }
    ~Run() { --playing; }
    Q_DISABLE_COPY_MOVE(Run)

    Course course;
    Duration start = Clock::current().elapsed();
    std::function<void(double)> apply;
    std::function<void()> ended;
    Watcher nextFrame;
};

void Animation::play(const Course& course, std::function<void(double)> apply, std::function<void()> ended)
{
    m_run = std::make_shared<Run>();
    m_run->course = course;
    m_run->apply = std::move(apply);
    m_run->ended = std::move(ended);
    step();
}

bool Animation::anyPlaying()
{
    return playing > 0;
}

void Animation::step()
{
    // This second reference keeps the callbacks alive while they run. If it is the only one left
    // after `apply`, this animation may be gone and no member may be touched.
    const std::shared_ptr<Run> run = m_run;
    const Course& course = run->course;
    const Duration left = run->start + course.duration - Clock::current().elapsed();
    // With 50 of 200 ms left, progress is 1 - 50 / 200 = 0.75. A duration of 0 goes straight to 1,
    // without a division.
    const double progress = left > 0ms ? 1 - std::chrono::duration<double>(left) / course.duration : 1;
    run->apply(std::lerp(course.from, course.to, QEasingCurve(course.easing).valueForProgress(progress)));

    // `apply` may have stopped, replaced or destroyed this animation.
    if (run.use_count() == 1)
        return;
    if (left > 0ms) {
        run->nextFrame = Clock::current().after(std::min(left, Frame), [this] { step(); });
        return;
    }
    // Stopping comes first, so that `ended` can play the next animation without having it stopped
    // here.
    stop();
    if (run->ended)
        run->ended();
}

} // namespace nexavo
