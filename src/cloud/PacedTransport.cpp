/*
 * Sends a request through the inner transport once the pause noted for its fingerprint in
 * _notBefore is over, then sets or clears that pause by the outcome.
 */
#include "cloud/PacedTransport.h"

#include "core/Clock.h"

namespace cloud {
namespace {

constexpr double kPauseSeconds = 1;
constexpr double kRoundingSeconds = 1e-6;

double Now() {
    return Clock::Current().RealTime();
}

}  // namespace

Task<Response> PacedTransport::Send(Request request) {
    // Headers are left out, so a repeat that differs only in its ticket still has to wait.
    const size_t fingerprint = qHashMulti(0, request.method, request.url, request.body);
    const auto timeLeft = [&] { return _notBefore.value(fingerprint) - Now(); };
    if (timeLeft() > kRoundingSeconds) {
        while (timeLeft() > kRoundingSeconds) co_await DelayReal(timeLeft());
        _notBefore[fingerprint] = Now() + kPauseSeconds;  // others that waited with this one go on waiting
    }

    // Read here because the request is moved away in the next statement.
    const bool paceRefusals = request.paceRefusals;
    Response response = co_await _inner.Send(std::move(request));
    _notBefore.removeIf([now = Now()](const auto& entry) { return entry.value() < now; });
    if (response.IsTransientFailure() || (paceRefusals && !response.IsSuccess())) {
        _notBefore[fingerprint] = Now() + kPauseSeconds;
    } else {
        _notBefore.remove(fingerprint);
    }
    co_return response;
}

}  // namespace cloud
