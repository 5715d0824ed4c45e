// A delayed or repeating call on the Clock. Starting it again replaces the call; it stops with the Timer.
#pragma once

#include "core/Clock.h"

class Timer {
public:
    explicit Timer(TimeKind kind = TimeKind::Game) : _kind(kind) {}
    ~Timer() { Stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void Once(double seconds, std::function<void()> action);
    // First after `firstSeconds` (inside this call when that is 0), then at every interval.
    void Repeat(double firstSeconds, double intervalSeconds, std::function<void()> action);
    void Stop() { _run.Cancel(); }
    bool IsRunning() const { return !_task.IsDone(); }

private:
    TimeKind _kind;
    CancellationSource _run;
    Task<> _task;
};
