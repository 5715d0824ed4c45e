/*
 * Plays a list of steps as one shared run. PlaySequence starts the run and its frame loop,
 * Animate, which hands the clock's time to MoveTo; MoveTo eases the value, calls `apply` and
 * passes from step to step. Cancelling the run's frames marks it as stopped, and Finish also gives
 * the waiter its result. The loop shares ownership of the run, so it does not need the Tween to
 * live on.
 */
#include "core/Tween.h"

#include <cmath>
#include <numbers>

#include "core/Clock.h"
#include "core/Signals.h"

namespace {

// Falls to 1 and bounces three times, each bounce lower: a parabola per arc, each landing where the next begins.
double OutBounce(double t) {
    // The square of kSpan, so a point d / kSpan from an arc's middle lies d * d above its `top`:
    // the second arc begins at 0.25 + 0.75 = 1.
    constexpr double kSteep = 7.5625;
    constexpr double kSpan = 2.75;
    const auto arc = [&](double middle, double top) { return kSteep * (t - middle) * (t - middle) + top; };
    if (t < 1 / kSpan) return kSteep * t * t;
    if (t < 2 / kSpan) return arc(1.5 / kSpan, 0.75);
    if (t < 2.5 / kSpan) return arc(2.25 / kSpan, 0.9375);
    return arc(2.625 / kSpan, 0.984375);
}

}  // namespace

double Eased(Ease ease, double fraction) {
    const double t = std::clamp(fraction, 0.0, 1.0);
    const double left = 1 - t;
    constexpr double kOvershoot = 1.70158;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::OutSine: return std::sin(t * std::numbers::pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi)) / 2;
        // Goes past 1 and comes back: t = 0.5 gives about 1.09, so `apply` can get values beyond
        // `to`.
        case Ease::OutBack: return 1 - (kOvershoot + 1) * left * left * left + kOvershoot * left * left;
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

namespace {

double Now(TimeKind time) {
    return time == TimeKind::Game ? Clock::Current().GameTime() : Clock::Current().RealTime();
}

}  // namespace

struct Tween::Run {
    std::vector<Step> steps;
    TimeKind time = TimeKind::Game;
    size_t next = 0;
    double stepStart = 0;
    CancellationSource frames;
    CompletionSource<bool> end;

    bool IsStopped() const { return frames.Token().IsCancelled(); }

    void Finish(bool reachedEnd) {
        frames.Cancel();
        end.SetResult(reachedEnd);
    }

    // Any `apply` may stop this run.
    void MoveTo(double now) {
        while (!IsStopped() && next < steps.size()) {
            const Step& step = steps[next];
            const double elapsed = now - stepStart;
            if (elapsed < step.seconds) {
                if (step.apply) step.apply(std::lerp(step.from, step.to, Eased(step.ease, elapsed / step.seconds)));
                return;
            }
            // Counted before `apply`, so a Complete from inside it does not apply this step again.
            ++next;
            // Moves on by the planned length, not to `now`, so a late frame loses no time: after a
            // step of 0.3 seconds, a frame at 0.4 finds the next one 0.1 in.
            stepStart += std::max(step.seconds, 0.0);
            if (step.apply) step.apply(step.to);
        }
        if (!IsStopped()) Finish(true);
    }
};

Tween::~Tween() {
    // The waiter is not resumed from a destructor: its task is cancelled later, as an abandoned one.
    if (_run) _run->frames.Cancel();
}

Task<bool> Tween::PlaySequence(std::vector<Step> steps) {
    const auto run = std::make_shared<Run>();
    run->steps = std::move(steps);
    run->time = _time;
    run->stepStart = Now(_time);
    // The new run is in place before the earlier one ends, so whoever reacts to that end finds the
    // Tween already playing the new one.
    if (const auto earlier = std::exchange(_run, run)) earlier->Finish(false);
    Animate(run);
    return run->end.GetTask();
}

Task<> Tween::Animate(std::shared_ptr<Run> run) {
    auto& clock = Clock::Current();
    const auto token = run->frames.Token();
    // The first pass has an elapsed time of 0, so the value starts at `from` without waiting for a
    // frame.
    for (run->MoveTo(run->stepStart); !run->IsStopped(); run->MoveTo(Now(run->time))) {
        if (run->time == TimeKind::Game && clock.TimeScale() == 0)
            co_await WaitSignal(clock, &Clock::OnTimeScaleChanged, token);
        co_await NextFrame(token);
    }
}

void Tween::Stop() {
    // The copy keeps the run alive if a reaction to its end replaces it or destroys the Tween.
    if (const auto run = _run) run->Finish(false);
}

void Tween::Complete() {
    // At an infinite time every remaining step counts as over, so each `to` is applied in order
    // and the result is true, unless an `apply` stops the run.
    if (const auto run = _run) run->MoveTo(std::numeric_limits<double>::infinity());
}

bool Tween::IsPlaying() const {
    return _run && !_run->IsStopped();
}
