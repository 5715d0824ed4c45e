// Moves a number over game time, frame by frame. For what the rules must know or wait for; what is only seen is
// animated in QML. A Tween plays one thing at a time, and stops when it is played again or destroyed.
#pragma once

#include "core/Clock.h"

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, OutSine, InOutSine, OutBack, OutBounce };

// Maps a fraction of the time, 0 to 1, to the fraction of the way.
double Eased(Ease ease, double fraction);

class Tween {
public:
    // One step of a sequence. Without `apply` it is a pause.
    struct Step {
        double from = 0;
        double to = 1;
        double seconds = 0;
        Ease ease = Ease::OutQuad;
        std::function<void(double)> apply;
    };

    // Real time for what a paused game must not stop.
    explicit Tween(TimeKind time = TimeKind::Game) : _time(time) {}
    ~Tween();
    Q_DISABLE_COPY_MOVE(Tween)

    // True when the end was reached, false when stopped before. A step of no duration is applied inside the call.
    Task<bool> Play(Step step) { return PlaySequence({std::move(step)}); }
    Task<bool> PlaySequence(std::vector<Step> steps);

    // Leaves the value where it is.
    void Stop();
    // Jumps to the end values.
    void Complete();
    bool IsPlaying() const;

private:
    struct Run;
    static Task<> Animate(std::shared_ptr<Run> run);

    std::shared_ptr<Run> _run;
    TimeKind _time;
};
