// Guards for asynchronous flows. They end on every exit, and are safe when their owner has gone first.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

// Knows whether some work is under way: for one flow at a time (`TryEnter`) and for spinners (`Enter`).
//
//     Flow _loading{[this] { emit changed(); }};
//     const auto spinner = _loading.Enter();
class Flow {
public:
    // The flow runs for as long as a guard is held. An empty guard means that entry was refused.
    using Guard = std::shared_ptr<const void>;

    // `changed` is called when `IsRunning` changes.
    explicit Flow(std::function<void()> changed = {});
    Q_DISABLE_COPY_MOVE(Flow)

    bool IsRunning() const { return !_running.expired(); }
    [[nodiscard]] Guard Enter();
    [[nodiscard]] Guard TryEnter() { return IsRunning() ? nullptr : Enter(); }

private:
    std::shared_ptr<std::function<void()>> _changed;
    std::weak_ptr<const void> _running;
};

// Runs an action when the scope is left, unless `owner` is gone by then.
class [[nodiscard]] Finally {
public:
    Finally(const QObject* owner, std::function<void()> action) : _owner(owner), _action(std::move(action)) {}
    ~Finally();
    Q_DISABLE_COPY_MOVE(Finally)

private:
    QPointer<const QObject> _owner;
    std::function<void()> _action;
};
