/*
 * Keeps the part of a task that does not depend on its result type: its failure, its waiters and
 * its end. The outcome is stored first, then Finish runs the waiters inside the call; a waiter
 * that comes later runs at once in WhenDone. ThrowIfFailed marks an error as seen, which keeps the
 * destructor from logging it.
 */
#include "core/Task.h"

#include "core/Clock.h"
#include "core/Log.h"

namespace detail {

namespace {

// "Task<> Starter::Run() (at Starter.cpp:36)", or nothing for a task that no coroutine made.
QString Describe(const std::source_location& where) {
    if (where.line() == 0) return {};
    const QString file = QString::fromUtf8(where.file_name()).section('/', -1);
    return QString("%1 (at %2:%3)").arg(QString::fromUtf8(where.function_name()), file).arg(where.line());
}

}  // namespace

TaskStateBase::~TaskStateBase() {
    if (!_error || _errorSeen) return;
    try {
        std::rethrow_exception(_error);
    } catch (const std::exception& error) {
        Log::Exception(QString::fromUtf8(error.what()), Describe(_madeIn));
    } catch (...) {
        Log::Exception("A task failed with an unknown error", Describe(_madeIn));
    }
}

void TaskStateBase::SetError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        // Kept as a flag and not as an error, so a cancellation that nobody looks at is not
        // logged.
        _cancelled = true;
    } catch (...) {
        _error = std::move(error);
    }
}

void TaskStateBase::Finish() {
    _done = true;
    // The waiters are moved out before the first one runs, since one of them may drop a handle to
    // this state. No member is touched after that.
    Callback first = std::move(_first);
    Callback second = std::move(_second);
    auto more = std::exchange(_more, {});
    if (first) first();
    if (second) second();
    for (Callback& next : more) next();
}

void TaskStateBase::WhenDone(Callback next) {
    if (_done) return next();
    if (!_first) {
        _first = std::move(next);
    } else if (!_second) {
        _second = std::move(next);
    } else {
        _more.push_back(std::move(next));
    }
}

void TaskStateBase::ThrowIfFailed() {
    if (_cancelled) throw Cancelled();
    _errorSeen = true;
    if (_error) std::rethrow_exception(_error);
}

void TaskStateBase::Abandon(std::shared_ptr<TaskStateBase> state) {
    Clock::Post([state] {
        state->SetCancelled();
        state->Finish();
    });
}

void TaskOwner::ThrowIfGone() const {
    // The pointer is also null for a coroutine that never had an owner; `_owned` tells the two
    // apart.
    if (_owned && !_object) throw Cancelled();
}

void FinalAwaiter::await_suspend(std::coroutine_handle<> coroutine) noexcept {
    // Destroying the frame destroys `state` with it, so this local handle keeps the task alive for
    // Finish.
    const auto finished = std::move(state);  // this awaiter lives in the frame
    coroutine.destroy();
    finished->Finish();
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (const auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // The first error in the order of the list, not in time; the remaining tasks are still
            // awaited.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<> EndOf(const Task<>& task) {
    const CompletionSource<> ended;
    task.WhenDone([ended] { ended.SetResult(); });
    return ended.GetTask();
}
