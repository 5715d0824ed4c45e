/*
 * Fetches the player's league state, the weekly board and the all-time board from cloud functions,
 * and keeps one copy of each in memory. Each request starts from the same player payload. A read
 * is answered from the cache while the cached week key equals the one computed from the device's
 * clock, and otherwise from the backend. Writes replace or drop the caches first and emit
 * StateChanged after, so that handlers never read the old copies. The period methods turn the
 * clock and the configured start hour into a week's start, key, end and countdown.
 */
#include "services/leagues/LeaderboardsService.h"

#include <QUuid>

#include "cloud/FunctionCall.h"
#include "cloud/PlayFabClient.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "device/Device.h"
#include "services/player/PlayerState.h"

namespace {

// A week has that many days, and a debug build's competition one.
constexpr int kWeekDays = 7;

// QString::toStdString encodes as UTF-8, so player names in any script reach the payload whole.
std::string Text(const QString& text) {
    return text.toStdString();
}

// The conversion matters to the date arithmetic below: Monday 01:00 at UTC+3 is still Sunday 22:00
// in UTC, which belongs to another day and perhaps another week.
QDateTime NowUtc() {
    return Clock::Current().WallTime().toUTC();
}

// Whether a cached record is of the week that runs now.
template <class Record>
bool IsOfWeek(const std::optional<Record>& record, const QString& weekKey) {
    // An empty cache never matches. The record's key comes from the backend and the other from the
    // device's clock, so while the two disagree each read goes to the backend.
    return record && record->weekKey == weekKey;
}

}  // namespace

LeaderboardsService::LeaderboardsService(LeaderboardsConfiguration& configuration, RemoteValues remote,
                                         cloud::FunctionsClient& functions, const cloud::PlayFabClient& playFab,
                                         device::Device& device)
    : ServiceWithRemoteConfig(configuration, std::move(remote)),
      _functions(functions),
      _playFab(playFab),
      _device(device) {}

bool LeaderboardsService::IsAvailable() const {
    return _configuration.Enabled && PlayerState::PlayerLevel() >= _configuration.MinPlayerLevel && !GetOptOut();
}

bool LeaderboardsService::GetOptOut() const {
    // Any stored number other than 1 counts as taking part.
    return _device.preferences.GetInt(OptOutKey) == 1;
}

void LeaderboardsService::SetOptOut(bool value) {
    // The preference is written before the call, so IsAvailable() answers by the new choice at
    // once, whatever becomes of the request.
    _device.preferences.SetInt(OptOutKey, value ? 1 : 0);
    _device.preferences.Save();
    DropCaches();
    UpdateOptOutAsync(value);
}

Task<std::optional<LeaderboardStateData>> LeaderboardsService::GetStateAsync(bool forceRefresh) {
    if (!forceRefresh && IsOfWeek(_cachedState, GetCurrentPeriodKey())) co_return _cachedState;
    auto state = co_await CallFunctionAsync<std::optional<LeaderboardStateData>>(_functions, "getLeaderboardStateV3",
                                                                                 BuildPlayerPayload());
    // A missing state gives an empty key, which differs from a real week's key, so the weekly
    // board goes as well.
    const QString newWeek = state ? state->weekKey : QString();
    // Must run before the new state is stored, since it compares the old week with the new one.
    // Without it a board of the finished week could stand beside the new week's state.
    if (_cachedState && _cachedState->weekKey != newWeek) _cachedWeekly.reset();
    _cachedState = std::move(state);
    co_return _cachedState;
}

Task<std::optional<LeaderboardBoardData>> LeaderboardsService::GetWeeklyLeaderboardAsync(bool forceRefresh) {
    if (!forceRefresh && IsOfWeek(_cachedWeekly, GetCurrentPeriodKey())) co_return _cachedWeekly;
    // The cache is assigned only after the await, so a call that throws leaves the former board in
    // place.
    _cachedWeekly = co_await CallFunctionAsync<std::optional<LeaderboardBoardData>>(_functions, "getWeeklyLeaderboard",
                                                                                    BuildPlayerPayload());
    co_return _cachedWeekly;
}

Task<std::optional<LeaderboardBoardData>> LeaderboardsService::GetAllTimeLeaderboardAsync(int limit, int offset,
                                                                                          bool forceRefresh) {
    // Later pages pass the cache by in both directions: a request with offset 50 neither reads the
    // cached page nor, further down, replaces it.
    if (!forceRefresh && _cachedAllTime && offset == 0) co_return _cachedAllTime;
    Json payload = BuildPlayerPayload();
    payload["limit"] = limit;
    payload["offset"] = offset;
    auto board =
        co_await CallFunctionAsync<std::optional<LeaderboardBoardData>>(_functions, "getAllTimeLeaderboardV3", payload);
    if (offset == 0) _cachedAllTime = board;
    co_return board;
}

// The id is taken by value because a coroutine may outlive its caller's string; the same holds for
// the other tasks with QString parameters.
Task<LeaderboardAddXpResult> LeaderboardsService::ProcessExperienceEventAsync(LeaderboardXpEventType eventType,
                                                                              QString eventId) {
    if (!IsAvailable()) co_return LeaderboardAddXpResult::Skipped();
    Json payload = BuildPlayerPayload();
    payload["eventType"] = Text(EnumName(eventType));
    // Id128 writes the UUID as 32 hex digits without braces or dashes.
    if (eventId.isEmpty()) eventId = QUuid::createUuid().toString(QUuid::Id128);
    payload["eventId"] = Text(eventId);
    auto result = co_await CallRequiredAsync<LeaderboardAddXpResult>("addLeaderboardXpV3", payload);
    // The answer carries the new state, so that is kept. The boards are not in it and their scores
    // may have changed, so both are dropped and fetched again on demand.
    _cachedState = result.state;
    _cachedWeekly.reset();
    _cachedAllTime.reset();
    emit StateChanged();
    co_return result;
}

Task<std::optional<LeaderboardResultData>> LeaderboardsService::MarkResultSeenAsync(QString weekKey) {
    Json payload = BuildPlayerPayload();
    payload["weekKey"] = Text(weekKey);
    const auto answer = co_await _functions.Call("markLeaderboardResultSeen", payload);
    // Thrown before the caches are touched, so after a failed call the result still shows as it
    // did.
    if (!answer) throw cloud::Failure(answer.GetError());
    DropCaches();
    emit StateChanged();
    // The answer is parsed last, when the caches are already dropped and the signal is sent; the
    // backend has accepted the call by then.
    co_return FromJson<std::optional<LeaderboardResultData>>(answer.Value(), "markLeaderboardResultSeen");
}

Task<LeaderboardTestCommandResult> LeaderboardsService::ExecuteTestCommandAsync(QString command) {
    if (!_device.debugBuild) throw Error("Leaderboard test commands are available only in debug builds.");
    Json payload = BuildPlayerPayload();
    payload["command"] = Text(command);
    auto result = co_await CallRequiredAsync<LeaderboardTestCommandResult>("leaderboardTestCommandV3", payload);
    _cachedState = result.state;
    // A result that came beside the state is copied into it, so that readers of CachedState() find
    // it where they look for a pending one. A result already in the state wins.
    if (_cachedState && !_cachedState->pendingResult && result.result) _cachedState->pendingResult = result.result;
    _cachedWeekly.reset();
    _cachedAllTime.reset();
    emit StateChanged();
    co_return result;
}

QDateTime LeaderboardsService::GetPeriodEndUtc(const QString& serverPeriodEndUtc) const {
    if (!serverPeriodEndUtc.isEmpty()) {
        const QDateTime end = QDateTime::fromString(serverPeriodEndUtc, Qt::ISODateWithMs);
        // Text that does not parse as ISO 8601 falls through to the device's own reckoning, as an
        // empty string does.
        if (end.isValid()) return end.toUTC();
    }
    return GetCurrentPeriodStartUtc().addDays(PeriodDays());
}

auto LeaderboardsService::GetPeriodTimeParts(const QString& serverPeriodEndUtc) const -> PeriodTimeParts {
    const qint64 leftMs = NowUtc().msecsTo(GetPeriodEndUtc(serverPeriodEndUtc));
    if (leftMs <= 0) return {};
    constexpr qint64 kHourMs = 3600 * 1000;
    // Adding one millisecond less than an hour makes the integer division round up: 1 ms left
    // gives 1 hour, exactly 24 hours stay 24, and 25 hours and 1 ms give 26, shown as 1 day and 2
    // hours.
    const auto hours = int((leftMs + kHourMs - 1) / kHourMs);
    return {.days = hours / 24, .hours = hours % 24};
}

// Only the caches go. The opt-out is a device preference and outlives the reset.
void LeaderboardsService::ResetService() {
    DropCaches();
}

QDateTime LeaderboardsService::GetCurrentPeriodStartUtc() const {
    const QDateTime now = NowUtc();
    const QDate today = now.date();
    // Qt counts Monday as 1 and Sunday as 7.
    const QDate firstDay = _device.debugBuild ? today : today.addDays(1 - today.dayOfWeek());
    // On a Wednesday dayOfWeek() is 3, so the date goes back 2 days to Monday; on a Sunday it goes
    // back 6.
    const QDateTime start =
        QDateTime(firstDay, QTime(0, 0), Qt::UTC).addSecs(qint64(_configuration.WeekStartHourUtc) * 3600);
    // Before the start hour the previous period still runs. With a start hour of 10, Monday 09:00
    // belongs to the week that began 7 days earlier.
    return now < start ? start.addDays(-PeriodDays()) : start;
}

int LeaderboardsService::PeriodDays() const {
    return _device.debugBuild ? 1 : kWeekDays;
}

QString LeaderboardsService::GetCurrentPeriodKey() const {
    // Must have the same form as the backend's weekKey, since IsOfWeek compares the two as text.
    return GetCurrentPeriodStartUtc().toString("yyyy-MM-dd");
}

// Read afresh for each request, so that the ticket, level and experience are those of the moment.
// The result holds the session ticket, so keep it out of the log.
Json LeaderboardsService::BuildPlayerPayload() const {
    return {{"playerId", Text(_playFab.PlayFabId())},
            {"sessionTicket", Text(_playFab.SessionTicket())},
            {"isDebugBuild", _device.debugBuild},
            {"playerLevel", PlayerState::PlayerLevel()},
            {"lifetimeXp", PlayerState::PlayerTotalExp()},
            {"username", Text(PlayerState::OwnPublicName())},
            {"avatarId", PlayerState::SelectedPlayerIcon()},
            {"frameId", PlayerState::SelectedPlayerIconFrame()}};
}

// Nobody waits for the answer, and nothing of it is read: the device's preference is what the game goes by.
Task<> LeaderboardsService::UpdateOptOutAsync(bool optOut) {
    Json payload = BuildPlayerPayload();
    payload["optOut"] = optOut;
    const auto answer = co_await _functions.Call("setLeaderboardOptOut", payload);
    // A failure ends here as a warning, since no caller awaits this task to receive an error.
    if (!answer) Log::Warning("LeaderboardsService: unable to update the opt-out. " + answer.GetError().message);
}

// Asks for an optional so that an empty answer can be told from a real one, and then fails on the
// empty one. The template is defined in this source file, so only code here can use it.
template <class T>
Task<T> LeaderboardsService::CallRequiredAsync(QString function, Json payload) {
    auto answer = co_await CallFunctionAsync<std::optional<T>>(_functions, function, std::move(payload));
    if (!answer) throw Error(Format("Firebase function '{0}' answered nothing.", function));
    co_return std::move(*answer);
}

void LeaderboardsService::DropCaches() {
    _cachedState.reset();
    _cachedWeekly.reset();
    _cachedAllTime.reset();
}
