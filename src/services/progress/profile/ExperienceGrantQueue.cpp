/*
 * Each grant is written to the device's preferences before it is sent, and is struck off only
 * after the backend's answer has been applied and the league told. The constructor reads back what
 * an earlier run left, and the first synchronization opens the way for sending, whether it
 * succeeds or not. From then on a single loop works from the head of the list while new grants
 * join at its end. The synchronization and the loop share one path for applying an answer, which
 * sets the totals, saves them and raises the signals.
 */
#include "services/progress/profile/ExperienceGrantQueue.h"

#include <nlohmann/json.hpp>

#include "cloud/Clients.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "device/Device.h"
#include "novel/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"

namespace {

// 60 waits of 0.5 seconds give analytics 30 seconds to start before the event is dropped.
constexpr int kMostAnalyticsWaits = 60;
constexpr double kAnalyticsWaitSeconds = 0.5;

void SetTotals(int experience, int level) {
    PlayerState::SetPlayerTotalExp(experience);
    PlayerState::SetPlayerLevel(level);
}

}  // namespace

// Both flags start as false, so an answer counts only when it says true to each. The totals before
// and after come from the backend too, and replace whatever the client had worked out.
struct ExperienceGrantQueue::PlayerExperienceGrantResult {
    bool success = false;
    bool authoritative = false;
    int addedXp = 0;
    int lifetimeXpBefore = 0;
    int lifetimeXpAfter = 0;
    int playerLevelBefore = 0;
    int playerLevelAfter = 0;
    JSON_MEMBERS(success, authoritative, addedXp, lifetimeXpBefore, lifetimeXpAfter, playerLevelBefore,
                 playerLevelAfter)
};

ExperienceGrantQueue::ExperienceGrantQueue(device::Device& device, cloud::Clients& cloud, ICustomSaves& saves,
                                           novel::Engine& engine)
    : _device(device), _cloud(cloud), _saves(saves), _engine(engine) {
    LoadPendingExperienceGrants();
}

void ExperienceGrantQueue::LoadPendingExperienceGrants() {
    const QString stored = _device.preferences.GetString(PendingExperienceGrantsKey);
    if (stored.isEmpty()) return;
    try {
        // If the text can't be read, the assignment never happens and the list stays empty. The
        // next save then overwrites the stored text.
        _pending = FromJsonText<PendingExperienceGrants>(stored.toUtf8());
    } catch (const JsonError& error) {
        Log::Warning("PlayerProfileService: failed to load pending XP grants. " + error.Message());
    }
    // A null among the items is no grant, and the backend's refusal of it would hold up the others for good.
    _pending.items.removeIf([](const PendingExperienceGrant& grant) { return grant.eventId.isEmpty(); });
}

void ExperienceGrantQueue::SavePendingExperienceGrants() {
    _device.preferences.SetString(PendingExperienceGrantsKey, QString::fromUtf8(ToJsonText(_pending)));
    _device.preferences.Save();
}

// Saving comes first, so a grant survives if the game closes before it is sent. Before the
// synchronization has ended the grant only waits here; the end of SynchronizePlayerExperienceAsync
// starts the loop that picks it up.
void ExperienceGrantQueue::QueueExperienceGrant(const PendingExperienceGrant& grant) {
    _pending.items << grant;
    SavePendingExperienceGrants();
    if (_synchronized) ProcessPendingExperienceGrantsAsync();
}

Task<> ExperienceGrantQueue::SynchronizePlayerExperienceAsync() {
    try {
        const auto result = co_await CallAsync("getPlayerExperienceV3", BuildExperienceAuthPayload());
        if (!result.success) throw Error("Player XP synchronization returned an invalid result.");
        if (!result.authoritative) throw Error("Player XP V3 synchronization is not authoritative yet.");
        // An answer with addedXp above 0 raises the reward signals here as well, with "ServerSync"
        // as the source in analytics.
        co_await ApplyExperienceGrantAsync("ServerSync", result);
    } catch (const std::exception& error) {
        Log::Warning(Format("PlayerProfileService: XP synchronization failed. {0}", error));
    }
    // This is set after a failure too; otherwise an offline start would keep every grant of the
    // session waiting.
    _synchronized = true;
    ProcessPendingExperienceGrantsAsync();
}

Task<> ExperienceGrantQueue::ProcessPendingExperienceGrantsAsync() {
    // The entry is held until this coroutine ends, so no two loops send the same head. A call that
    // finds it taken can simply leave, because the running loop checks the list again after each
    // grant.
    const auto running = _processing.TryEnter();
    if (!running) co_return;

    while (!_pending.items.isEmpty()) {
        // This must be a copy: a grant queued during one of the waits below may move the list's
        // storage and leave a reference dangling.
        const PendingExperienceGrant grant = _pending.items.first();
        try {
            const auto result = co_await CallAsync("grantPlayerExperienceV3", BuildExperienceGrantPayload(grant));
            if (!result.success) throw Error("Player XP validation returned an invalid result.");
            if (!result.authoritative) throw Error("Player XP V3 grant is not authoritative yet.");
            // The grant is still in the list while its answer is applied. If the game closes here,
            // the grant goes out again at the next start under the same eventId.
            co_await ApplyExperienceGrantAsync(grant.eventType, result);
            co_await ProcessLeaderboardExperienceAsync(grant);
        } catch (const std::exception& error) {
            Log::Warning(Format("PlayerProfileService: XP grant '{0}:{1}' will be retried. {2}", grant.eventType,
                                grant.eventId, error));
            // Leaving without removing keeps the grant at the head, and gives up the entry so that
            // a later call can try again.
            co_return;
        }
        // The first item is still the one just sent, since queueing only appends and nothing but
        // this loop removes.
        _pending.items.removeFirst();
        SavePendingExperienceGrants();
    }
}

// Built anew for each call, so every grant reports the totals that the one before it left in
// PlayerState.
Json ExperienceGrantQueue::BuildExperienceAuthPayload() const {
    return {{"playerId", _cloud.playFab.PlayFabId().toStdString()},
            {"sessionTicket", _cloud.playFab.SessionTicket().toStdString()},
            {"isDebugBuild", _device.debugBuild},
            {"clientLifetimeXp", PlayerState::PlayerTotalExp()},
            {"clientPlayerLevel", PlayerState::PlayerLevel()}};
}

Json ExperienceGrantQueue::BuildExperienceGrantPayload(const PendingExperienceGrant& grant) const {
    Json payload = BuildExperienceAuthPayload();
    payload["eventType"] = grant.eventType.toStdString();
    payload["eventId"] = grant.eventId.toStdString();
    // This is only a request. What the player receives is taken from the answer.
    payload["requestedXp"] = grant.expectedXp;
    return payload;
}

// Throws when the call fails or times out.
auto ExperienceGrantQueue::CallAsync(QString function, Json payload) -> Task<PlayerExperienceGrantResult> {
    const auto answer = co_await _cloud.functions.Call(function, std::move(payload));
    co_return FromJson<PlayerExperienceGrantResult>(answer.Value());
}

// With addedXp 50, 100 before and 150 after, the totals go to 100, the start signal carries 50,
// and then the totals go to 150 and are saved before the second signal. Stepping back first lets
// listeners animate from the backend's own starting point. With addedXp 0 the totals are just
// replaced and saved, without signals.
Task<> ExperienceGrantQueue::ApplyExperienceGrantAsync(QString eventType, PlayerExperienceGrantResult result) {
    if (result.addedXp > 0) {
        SetTotals(result.lifetimeXpBefore, result.playerLevelBefore);
        emit OnExperienceStartRewarding(result.addedXp);
    }
    SetTotals(result.lifetimeXpAfter, result.playerLevelAfter);
    co_await _saves.SaveGlobalAsync(false);
    if (result.addedXp > 0) {
        emit OnExperienceRewarded(result.addedXp);
        // Not awaited, as it may wait half a minute for analytics and would hold up the next
        // grant. The parameters are taken by value so that the coroutine owns them after this
        // method has returned.
        SendExperienceAnalyticsWhenReadyAsync(eventType, result);
    }
}

Task<> ExperienceGrantQueue::SendExperienceAnalyticsWhenReadyAsync(QString eventType,
                                                                   PlayerExperienceGrantResult result) {
    using namespace CommonEventsData;
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    for (int waits = 0; waits < kMostAnalyticsWaits && !analytics.IsInitialized(); ++waits) {
        co_await Delay(kAnalyticsWaitSeconds);
    }
    if (!analytics.IsInitialized()) {
        Log::Warning("PlayerProfileService: XP analytics initialization timed out.");
        co_return;
    }
    analytics.SendEvent(ExperienceGrantEvent, {{XpBeforeProp, result.lifetimeXpBefore},
                                               {XpAfterProp, result.lifetimeXpAfter},
                                               {XpAddedProp, result.addedXp},
                                               {XpSourceProp, eventType},
                                               {PlayerLevelBeforeProp, result.playerLevelBefore},
                                               {PlayerLevelAfterProp, result.playerLevelAfter}});
}

Task<> ExperienceGrantQueue::ProcessLeaderboardExperienceAsync(const PendingExperienceGrant& grant) {
    const auto eventType = ParseEnum<LeaderboardXpEventType>(grant.weeklyEventType.value_or(QString()));
    auto* leagues = _engine.Find<LeaderboardsService>();
    if (!eventType || !leagues) co_return;
    // The failure has to be caught here. If it reached the sending loop, the grant would stay
    // queued and be sent to the backend again.
    try {
        co_await leagues->ProcessExperienceEventAsync(*eventType, grant.weeklyEventId.value_or(QString()));
    } catch (const std::exception& error) {
        Log::Warning(Format("Failed to process leaderboard XP event {0}: {1}", EnumName(*eventType), error));
    }
}
