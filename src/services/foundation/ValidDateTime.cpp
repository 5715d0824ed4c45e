/*
 * Keeps a validated time together with the game time at which it was taken, and NowCached adds the
 * game time passed since. Validation runs at start-up and again whenever the app resumes; the
 * other static methods build on NowCached.
 */
#include "services/foundation/ValidDateTime.h"

#include "cloud/TimeClient.h"
#include "core/Clock.h"
#include "device/Device.h"
#include "novel/Engine.h"
#include "services/foundation/AppLifecycle.h"

namespace {

constexpr qint64 kStepSeconds = 10;
constexpr double kTimeOutSeconds = 3;

}  // namespace

ValidDateTime::ValidDateTime(cloud::TimeClient& server, AppLifecycle& lifecycle, device::Device& device)
    : _server(server), _lifecycle(lifecycle), _debugBuild(device.debugBuild) {}

QDateTime ValidDateTime::NowCached() {
    const Clock& clock = Clock::Current();
    const auto* self = novel::Find<ValidDateTime>();
    if (!self || !self->_validated.isValid()) return clock.WallTime();
    const qint64 passedMs = qRound64((clock.GameTime() - self->_gameTimeAtValidation) * 1000);
    // Whole-number division makes the steps: 27,400 ms become 27 s, then 2 steps, so 20 s are
    // added.
    return self->_validated.addSecs(passedMs / 1000 / kStepSeconds * kStepSeconds);
}

QDateTime ValidDateTime::Today() {
    return NowCached().date().startOfDay();
}

std::chrono::seconds ValidDateTime::UntilTomorrow() {
    const QDateTime now = NowCached();
    // Ends at the start of the next date instead of 24 hours on, so days with a clock change count
    // at their real length.
    const std::chrono::milliseconds left(now.msecsTo(now.date().addDays(1).startOfDay()));
    return std::chrono::ceil<std::chrono::seconds>(left);
}

Task<> ValidDateTime::InitializeServiceAsync() {
    // `_validated` stays invalid here, which sends NowCached to the device's clock.
    if (_debugBuild) return {};
    connect(&_lifecycle, &AppLifecycle::OnAppUnPause, this, [this] { ValidateAsync(); });
    return ValidateAsync();
}

Task<> ValidDateTime::ValidateAsync() {
    const auto request = _request.Renew();
    const auto answer = _server.Fetch();
    const bool answered = co_await EndsWithin(answer, kTimeOutSeconds);
    // A later validation has taken over while this one waited, and its result must not be
    // overwritten.
    if (request.IsCancelled()) co_return;

    const cloud::Result<QDateTime> time = answered ? answer.Result() : cloud::Error{.message = "no answer in time"};
    if (!time) Log::Warning("Getting a valid time failed: " + time.GetError().Report());
    // Without an answer the device's time becomes the base. The game time is read right after it,
    // because the two are only meaningful as a pair.
    _validated = time ? time->toLocalTime() : Clock::Current().WallTime();
    _gameTimeAtValidation = Clock::Current().GameTime();
}
