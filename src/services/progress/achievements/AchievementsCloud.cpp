/*
 * Talks to the backend through PlayFab cloud scripts. Unlocks pass through a queue that a single
 * coroutine empties, while percentages are asked for directly and cached by achievement. A failed
 * call ends in the log, and the caller gets false or 0, or the queue moves on.
 */
#include "services/progress/achievements/AchievementsCloud.h"

#include <nlohmann/json.hpp>

#include "cloud/PlayFabClient.h"
#include "core/Log.h"

Task<bool> AchievementsCloud::RegisterPlayerAsync() {
    const auto reply = co_await _playFab.ExecuteCloudScript("RegisterPlayer", Json::object());
    if (reply) {
        Log::Info("AchievementsService:TryCountInCloud: Success");
    } else {
        Log::Error("AchievementsService:TryCountInCloud: " + reply.GetError().Report());
    }
    co_return bool(reply);
}

void AchievementsCloud::RegisterAchievement(int achieveId) {
    // Queued before the start, so if a run is already under way its loop picks the id up, and the
    // second run leaves at once.
    _unregistered.enqueue(achieveId);
    ProcessQueue();
}

Task<> AchievementsCloud::ProcessQueue() {
    // Held until the coroutine ends, across each wait for a reply; otherwise a second unlock would
    // start a loop beside this one and send its call in parallel.
    const auto running = _registering.TryEnter();
    if (!running) co_return;
    while (!_unregistered.isEmpty()) {
        // Taken out before the call, so an id that fails is dropped and does not hold up those
        // behind it.
        const int achieveId = _unregistered.dequeue();
        const auto reply = co_await _playFab.ExecuteCloudScript("RegisterAchievement", {{"achieveId", achieveId}});
        if (reply) {
            Log::Info(Format("AchievementsService:RegisterAchievement: Success. Achieve ID: {0}", achieveId));
        } else {
            Log::Error("AchievementsService:RegisterAchievement: " + reply.GetError().Report());
        }
    }
}

Task<int> AchievementsCloud::GetAchievementPercent(int achieveId) {
    // Only a usable answer reaches the cache, so after a failure the next request asks the backend
    // again.
    if (_cachedAchievementsStats.contains(achieveId)) co_return _cachedAchievementsStats[achieveId];

    const auto reply = co_await _playFab.ExecuteCloudScript("GetAchievementStats", {{"achieveId", achieveId}}, false);
    if (!reply) {
        Log::Error("AchievementsService:GetAchievementPercent: " + reply.GetError().Report());
        co_return 0;
    }
    const auto member = reply->find("percentage");
    if (member == reply->end() || !member->is_number()) {
        Log::Warning("AchievementsService:GetAchievementPercent: Unhandled empty response.");
        co_return 0;
    }
    const double percentage = member->get<double>();
    Log::Info(Format(" AchievementsService:GetAchievementPercent: Achievement percentage: {0}%", percentage));
    // Clamped while still a double, since converting one beyond the range of int is undefined. The
    // fraction is cut off: 7.9 becomes 7, and 0.4 becomes 0.
    _cachedAchievementsStats[achieveId] = int(std::clamp(percentage, 0.0, 100.0));
    co_return _cachedAchievementsStats[achieveId];
}
