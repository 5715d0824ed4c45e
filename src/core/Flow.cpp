/*
 * Overlapping entries share one guard, whose deleter reports the end if the callback still exists.
 */
#include "core/Flow.h"

Flow::Flow(std::function<void()> changed) : _changed(std::make_shared<std::function<void()>>(std::move(changed))) {}

Flow::Guard Flow::Enter() {
    if (auto running = _running.lock()) return running;
    const auto notify = [callback = std::weak_ptr(_changed)](const void*) {
        if (const auto changed = callback.lock(); changed && *changed) (*changed)();
    };
    const Guard guard(this, notify);
    // Set before notifying, so the callback sees IsRunning as true.
    _running = guard;
    notify(this);
    return guard;
}

Finally::~Finally() {
    if (_owner) _action();
}
