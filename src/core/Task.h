// Task<T>, the one coroutine type, for the main thread only.
//
// A task starts at once, and awaiting a finished task continues at once. Task objects are shared handles: any number
// of coroutines may await one, and dropping it lets the work go on. An error that nobody looked at is logged.
//
// A coroutine that is a member of a QObject (or whose first parameter is one) belongs to it: when the owner is gone at
// resumption, the coroutine unwinds with `Cancelled` instead of going on, and so does whoever awaits it.
// Coroutines take their parameters by value, and a coroutine lambda captures nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <variant>
#include <vector>

#include "core/BlockPool.h"
#include "core/Callback.h"
#include "core/Error.h"

template <class T = void>
class Task;

namespace detail {

class TaskStateBase {
public:
    ~TaskStateBase();

    bool IsDone() const { return _done; }
    bool IsCancelled() const { return _cancelled; }
    void SetError(std::exception_ptr error);
    void SetCancelled() { _cancelled = true; }
    // The coroutine that made the task, which the log names for an error that nobody looked at.
    void SetMadeIn(std::source_location where) { _madeIn = where; }
    void Finish();
    void WhenDone(Callback next);
    void ThrowIfFailed();

    // Counts the copies of the CompletionSource that may still finish the task. When the last one goes first, the task
    // is cancelled, later, because sources tend to go in the destructor of the very object whose coroutine waits.
    void AddSource() noexcept { ++_sources; }
    template <class State>
    static void DropSource(const std::shared_ptr<State>& state) noexcept {
        if (--state->_sources == 0 && !state->IsDone()) Abandon(state);
    }

private:
    static void Abandon(std::shared_ptr<TaskStateBase> state);

    // Most tasks have one or two waiters, which are kept without an allocation.
    Callback _first;
    Callback _second;
    std::vector<Callback> _more;
    std::exception_ptr _error;
    std::source_location _madeIn;
    int _sources = 0;
    bool _done = false;
    bool _cancelled = false;
    bool _errorSeen = false;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskStateBase {
    std::optional<TaskValue<T>> value;
};

template <class T>
std::shared_ptr<TaskState<T>> NewTaskState() {
    return std::allocate_shared<TaskState<T>>(BlockPool::Allocator<TaskState<T>>());
}

class TaskOwner {
public:
    TaskOwner() = default;
    explicit TaskOwner(const QObject& owner) : _object(&owner), _owned(true) {}
    void ThrowIfGone() const;

private:
    QPointer<const QObject> _object;
    bool _owned = false;
};

template <class T>
struct TaskAwaiter {
    Task<T> task;
    const TaskOwner& owner;

    bool await_ready() const { return task.IsDone(); }
    void await_suspend(std::coroutine_handle<> coroutine) { task.WhenDone(coroutine); }
    T await_resume() {
        owner.ThrowIfGone();
        return task.Result();
    }
};

// Frees the coroutine before its waiters go on, so that its parameters do not outlive it.
struct FinalAwaiter {
    std::shared_ptr<TaskStateBase> state;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) noexcept;
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = NewTaskState<T>();
    TaskOwner owner;

    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Give(frame, size); }

    PromiseBase() = default;
    template <std::derived_from<QObject> Owner, class... Rest>
    explicit PromiseBase(Owner& object, Rest&...) : owner(object) {}

    // The default argument is taken where the coroutine begins, so it names the coroutine.
    Task<T> get_return_object(std::source_location where = std::source_location::current()) {
        state->SetMadeIn(where);
        return Task<T>(state);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {state}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }

    template <class U>
    TaskAwaiter<U> await_transform(Task<U> task) {
        return {std::move(task), owner};
    }
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() {}
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    // A task that has finished already: `return {};` from a function that had nothing to wait for.
    Task()
        requires std::is_void_v<T>
    = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool IsCancelled() const { return IsDone() && _state && _state->IsCancelled(); }

    // The result of a finished task; throws its error or `Cancelled`. A result that cannot be copied is moved out.
    T Result() const {
        Q_ASSERT(IsDone());
        if (_state) _state->ThrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->value);
        }
    }

    // Calls `next` when the task has ended in any way; at once if it has.
    void WhenDone(Callback next) const { _state ? _state->WhenDone(std::move(next)) : next(); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

// Finishes a task by hand. Copies share the task, the first outcome counts, and waiters go on inside the call.
// When the last copy goes without an outcome, the task is cancelled.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() { _state->AddSource(); }
    // Never throws, so that a callable which holds a source is kept in place.
    CompletionSource(const CompletionSource& other) noexcept : _state(other._state) { _state->AddSource(); }
    CompletionSource& operator=(const CompletionSource& other) noexcept {
        other._state->AddSource();
        detail::TaskStateBase::DropSource(std::exchange(_state, other._state));
        return *this;
    }
    ~CompletionSource() { detail::TaskStateBase::DropSource(_state); }

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    void SetResult(detail::TaskValue<T> value = {}) const {
        End([&] { _state->value.emplace(std::move(value)); });
    }
    void SetError(std::exception_ptr error) const {
        End([&] { _state->SetError(error); });
    }
    void SetError(const QString& message) const { SetError(std::make_exception_ptr(Error(message))); }
    void Cancel() const {
        End([&] { _state->SetCancelled(); });
    }

    // Ends as `work` does: with what it returns or with what it throws.
    template <class Work>
    void SetFrom(Work&& work) const {
        End([&] {
            try {
                if constexpr (std::is_void_v<T>) {
                    work();
                } else {
                    _state->value.emplace(work());
                }
            } catch (...) {
                _state->SetError(std::current_exception());
            }
        });
    }

private:
    template <class Store>
    void End(Store store) const {
        const auto state = _state;  // a waiter may destroy this source
        if (state->IsDone()) return;
        store();
        state->Finish();
    }

    std::shared_ptr<detail::TaskState<T>> _state = detail::NewTaskState<T>();
};

// A task that has finished with `value`.
template <class T>
Task<T> Completed(T value) {
    const CompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

// Ends when all the tasks have, with the first error among them.
Task<> WhenAll(std::vector<Task<>> tasks);

// Ends when the task does, without sharing its failure or cancellation.
Task<> EndOf(const Task<>& task);

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<Task<>> ends;
    for (const auto& task : tasks) ends.push_back([](Task<T> one) -> Task<> { co_await one; }(task));
    co_await WhenAll(std::move(ends));
    std::vector<T> results;
    for (const auto& task : tasks) results.push_back(task.Result());
    co_return results;
}
