// Work on other threads, awaited from the main one.
#pragma once

#include "core/Task.h"

class QThreadPool;

namespace detail {
// Runs `work` in the pool (the global one when null), then `done` on the main thread.
void RunInPool(QThreadPool* pool, std::function<void()> work, std::function<void()> done);
}  // namespace detail

// Gives what `work` returns or throws. It must own all it uses, and must not touch tasks or the clock.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> RunInBackground(Work work, QThreadPool* pool = nullptr) {
    struct Outcome {
        std::optional<detail::TaskValue<T>> value;
        std::exception_ptr error;
    };
    const auto outcome = std::make_shared<Outcome>();
    const CompletionSource<T> source;
    detail::RunInPool(
        pool,
        [work = std::move(work), outcome]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    work();
                    outcome->value.emplace();
                } else {
                    outcome->value.emplace(work());
                }
            } catch (...) {
                outcome->error = std::current_exception();
            }
        },
        [source, outcome] {
            outcome->error ? source.SetError(outcome->error) : source.SetResult(std::move(*outcome->value));
        });
    return source.GetTask();
}
