/*
 * Keeps the callbacks of a token in its shared state and runs them when the source is cancelled. A
 * callback registered after that runs at once and gets the id 0, which no stored callback has.
 */
#include "core/Cancellation.h"

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
}

quint64 CancellationToken::Register(Callback callback) const {
    if (_state->cancelled) {
        callback();
        return 0;
    }
    _state->callbacks.emplace_back(++_state->lastId, std::move(callback));
    return _state->lastId;
}

// The latest are the likeliest to go first.
void CancellationToken::State::Unregister(quint64 id) {
    const auto found =
        std::ranges::find(callbacks.rbegin(), callbacks.rend(), id, &decltype(callbacks)::value_type::first);
    if (found != callbacks.rend()) callbacks.erase(std::next(found).base());
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() {
    Cancel(_token);
}

CancellationToken CancellationSource::Renew() {
    const auto fresh = CancellationSource().Token();
    Cancel(std::exchange(_token, fresh));
    return fresh;
}

void CancellationSource::Cancel(CancellationToken token) {
    token._state->cancelled = true;
    // The list is moved out first, so a callback that unregisters itself or another cannot disturb
    // the loop.
    for (auto& [id, callback] : std::exchange(token._state->callbacks, {})) callback();
}
