#include "core/Cancellation.h"

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
}

quint64 CancellationToken::Register(std::function<void()> callback) const {
    if (_state->cancelled) {
        callback();
        return 0;
    }
    _state->callbacks.emplace(++_state->lastId, std::move(callback));
    return _state->lastId;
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
    for (const auto& [id, callback] : std::exchange(token._state->callbacks, {})) callback();
}
