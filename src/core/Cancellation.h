// Tokens by which the starter of some work tells it to stop.
//
// `Renew` is also the way to drop an answer that is no longer the latest:
//
//     const auto request = _request.Renew();
//     const auto cover = co_await _covers.LoadAsync(id);
//     if (request.IsCancelled()) co_return;
#pragma once

#include <vector>

#include "core/Task.h"

// A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _state && _state->cancelled; }
    void ThrowIfCancelled() const;

    // Cancels the source's task together with this token.
    template <class T>
    void Guard(const CompletionSource<T>& source) const {
        if (!_state) return;
        const auto id = Register([source] { source.Cancel(); });
        source.GetTask().WhenDone([token = std::weak_ptr(_state), id] {
            if (const auto state = token.lock()) state->Unregister(id);
        });
    }

private:
    friend class CancellationSource;

    struct State {
        // In the order of registration. A token has few at a time, and its vector keeps its room, so that guarding
        // one wait after another costs no allocation.
        std::vector<std::pair<quint64, Callback>> callbacks;
        quint64 lastId = 0;
        bool cancelled = false;

        void Unregister(quint64 id);
    };

    quint64 Register(Callback callback) const;

    std::shared_ptr<State> _state;
};

class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return _token; }
    // Waits that carry the token unwind inside this call.
    void Cancel();
    // Cancels the tokens given out so far and gives a fresh one.
    CancellationToken Renew();

private:
    static void Cancel(CancellationToken token);

    CancellationToken _token;
};

// Ends as `task` does, or is cancelled as soon as the token is. The task itself goes on.
template <class T>
Task<T> WithCancellation(Task<T> task, const CancellationToken& token) {
    if (task.IsDone() && !token.IsCancelled()) return task;
    const CompletionSource<T> source;
    token.Guard(source);
    task.WhenDone([source, task] { source.SetFrom([&] { return task.Result(); }); });
    return source.GetTask();
}
