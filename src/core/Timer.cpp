/*
 * Runs an action later on the Clock, once or at intervals. Each start renews the cancellation
 * token, so the new run takes the place of the earlier one. A std::exception from the action is
 * logged and goes no further, so a repeating call carries on.
 */
#include "core/Timer.h"

#include "core/Log.h"

namespace {

void Call(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error(QString::fromUtf8(error.what()));
    }
}

Task<> CallAfter(Task<> wait, std::function<void()> action) {
    co_await wait;
    Call(action);
}

Task<> CallRepeatedly(double first, double interval, TimeKind kind, std::function<void()> action,
                      CancellationToken token) {
    for (double seconds = first;; seconds = interval) {
        co_await Clock::Current().Wait(seconds, kind, token);
        Call(action);
    }
}

}  // namespace

void Timer::Once(double seconds, std::function<void()> action) {
    _task = Clock::Current().Wait(seconds, _kind, _run.Renew());
    CallAfter(_task, std::move(action));
}

void Timer::Repeat(double firstSeconds, double intervalSeconds, std::function<void()> action) {
    const bool atOnce = firstSeconds <= 0;
    _task = CallRepeatedly(atOnce ? intervalSeconds : firstSeconds, intervalSeconds, _kind, action, _run.Renew());
    // Comes last, so an action that stops or restarts the Timer acts on the run just started.
    // Repeat(0, 5, ...) calls now, then after 5 and 10 seconds.
    if (atOnce) Call(action);
}
