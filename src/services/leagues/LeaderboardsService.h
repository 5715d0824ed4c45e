// The weekly league competition as the game sees it. The backend places players in groups inside leagues, ranks each
// group every week by the league experience earned that week, moves the top places up and the bottom places down, and
// keeps each player's result with its rewards until the player has seen it. This service holds the ladder and the rules
// (its configuration), tells the competition week, talks to the backend and keeps the player's league state, the week's
// board of the player's group and the first page of the all-time board, so that screens share one copy.
//
// A failed call is the error of the awaited task, and the caches keep what they held; the service logs nothing, each
// caller does. Calls are not shared: two overlapping requests both reach the backend, and the answer that comes last
// is kept.
#pragma once

#include <QDateTime>

#include "core/Task.h"
#include "services/foundation/ServiceWithRemoteConfig.h"
#include "services/leagues/LeaderboardRecords.h"
#include "services/leagues/LeaderboardsConfiguration.h"

namespace cloud {
class FunctionsClient;
class PlayFabClient;
}  // namespace cloud
namespace device {
class Device;
}

class LeaderboardsService : public ServiceWithRemoteConfig<LeaderboardsConfiguration> {
    Q_OBJECT
public:
    // The device preference, 1 when the player has opted out of the leagues.
    static constexpr auto OptOutKey = "LeaderboardsOptOut";

    struct PeriodTimeParts {
        int days = 0;
        int hours = 0;
    };

    LeaderboardsService(LeaderboardsConfiguration& configuration, RemoteValues remote,
                        cloud::FunctionsClient& functions, const cloud::PlayFabClient& playFab, device::Device& device);

    // Leagues are on, the player has reached their level and has not opted out.
    bool IsAvailable() const;
    bool GetOptOut() const;
    // Stored on the device at once, and told to the backend in the background, without waiting for it. The caches are
    // dropped, since the boards no longer hold the player.
    void SetOptOut(bool value);

    // Without a call. The week's results popup marks the pending result seen, and pays highest-league rewards, in it.
    const LeaderboardStateData* CachedState() const { return _cachedState ? &*_cachedState : nullptr; }
    LeaderboardStateData* CachedState() { return _cachedState ? &*_cachedState : nullptr; }

    // From the cache while it belongs to the current week. Nothing when the backend answered no state.
    Task<std::optional<LeaderboardStateData>> GetStateAsync(bool forceRefresh);
    // The board of the player's group, from the cache while it belongs to the current week.
    Task<std::optional<LeaderboardBoardData>> GetWeeklyLeaderboardAsync(bool forceRefresh);
    // The first page (offset 0) is cached, whatever its size, until something drops it.
    Task<std::optional<LeaderboardBoardData>> GetAllTimeLeaderboardAsync(int limit, int offset, bool forceRefresh);
    // Reports an action that earned experience; the backend decides what it is worth. Answers Skipped() without a call
    // while the leagues are off for the player. An empty id is sent as a fresh one, so that it counts every time.
    Task<LeaderboardAddXpResult> ProcessExperienceEventAsync(LeaderboardXpEventType eventType, QString eventId);
    Task<std::optional<LeaderboardResultData>> MarkResultSeenAsync(QString weekKey);
    // Only in a debug build; the backend decides whether it runs them. "addXp", "promote", "demote", "finishPeriod".
    Task<LeaderboardTestCommandResult> ExecuteTestCommandAsync(QString command);

    // The end of the competition week: the backend's ISO 8601 moment when it gives one, else the week's start plus its
    // length.
    QDateTime GetPeriodEndUtc(const QString& serverPeriodEndUtc) const;
    // What is left of the week, in whole hours rounded up; 0 and 0 once it has ended.
    PeriodTimeParts GetPeriodTimeParts(const QString& serverPeriodEndUtc) const;

    void ResetService() override;

signals:
    // After an experience event, a result marked seen or a test command replaced or dropped the cached state. Handlers
    // run inside the operation, before its result is delivered.
    void StateChanged();

private:
    // On the device's clock: Monday at WeekStartHourUtc, or that hour of every day in a debug build.
    QDateTime GetCurrentPeriodStartUtc() const;
    // The competition's length: a week, or a day in a debug build.
    int PeriodDays() const;
    // The start's UTC date, "yyyy-MM-dd".
    QString GetCurrentPeriodKey() const;
    Json BuildPlayerPayload() const;
    Task<> UpdateOptOutAsync(bool optOut);
    // An answer without data fails.
    template <class T>
    Task<T> CallRequiredAsync(QString function, Json payload);
    void DropCaches();

    cloud::FunctionsClient& _functions;
    const cloud::PlayFabClient& _playFab;
    device::Device& _device;
    std::optional<LeaderboardStateData> _cachedState;
    std::optional<LeaderboardBoardData> _cachedWeekly;
    std::optional<LeaderboardBoardData> _cachedAllTime;
};
