/*
 * Keeps the player's public profile in step with the backend and carries the requests about other
 * players: follows, leaderboard, profiles, blocks and reports. Each request starts from
 * `BuildPlayerPayload`, which throws without a session, and those aimed at someone add the
 * target's id. Answers holding player rows pass through `ApplyOwnProfile` before they are handed
 * out. Publishing is gated by the player's level and runs at start, on reaching that level and
 * after edits. The blocked set is the part kept in the global save, and other services filter by
 * it.
 */
#include "services/social/SocialProfilesService.h"

#include "cloud/FunctionCall.h"
#include "cloud/FunctionsClient.h"
#include "cloud/PlayFabClient.h"
#include "core/Log.h"
#include "novel/Engine.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

// The key of the record in the global state. Saving and loading must use the same one, or the
// blocked players come back empty.
constexpr auto kRecordName = "SocialProfilesService";

struct GlobalState {
    QStringList blockedPlayers;
    JSON_MEMBERS(blockedPlayers)
};

struct SocialPlayersResponse {
    QList<SocialPlayerData> players;
    JSON_MEMBERS(players)
};

bool IsEligible() {
    return PlayerState::PlayerLevel() >= SocialProfilesService::MinPublicProfileLevel;
}

// Blank ids are refused before any request is made. The second argument names the parameter at
// fault.
void CheckTarget(const QString& targetPlayerId) {
    if (targetPlayerId.trimmed().isEmpty()) {
        throw SocialRequestError("Target player ID is required.", "targetPlayerId");
    }
}

}  // namespace

SocialProfilesService::SocialProfilesService(cloud::FunctionsClient& functions, cloud::PlayFabClient& playFab,
                                             const device::Device& device, novel::Engine& engine,
                                             const GalleryService& gallery, const AchievementsService& achievements,
                                             ICustomSaves& saves, const PlayerProfileService& profile)
    : _functions(functions),
      _playFab(playFab),
      _device(device),
      _engine(engine),
      _gallery(gallery),
      _achievements(achievements),
      _saves(saves) {
    connect(&profile, &PlayerProfileService::OnExperienceRewarded, this,
            &SocialProfilesService::PublishOnReachingLevel);
}

void SocialProfilesService::SaveGlobalState(novel::StateMap& state) const {
    // The iteration order of a `QSet` is not fixed, so the list is sorted to make the same blocks
    // always save as the same record.
    QStringList blocked(_blocked.begin(), _blocked.end());
    blocked.sort();
    state.Set(kRecordName, GlobalState{blocked});
}

void SocialProfilesService::LoadGlobalState(const novel::StateMap& state) {
    // A state without the record gives an empty list, and the set is replaced as a whole, so
    // blocks from a previously loaded state do not linger.
    const auto blocked = state.Get<GlobalState>(kRecordName).value_or(GlobalState()).blockedPlayers;
    _blocked = QSet<QString>(blocked.begin(), blocked.end());
}

Task<> SocialProfilesService::InitializeServiceAsync() {
    _engine.WhenInitialized(this, [this] {
        // The starting level is noted before publishing, so that `PublishOnReachingLevel` reacts
        // only to a later crossing. The publish is not awaited, and its errors are caught inside.
        _wasEligible = IsEligible();
        EnsurePublicProfileOnLoginAsync();
    });
    return {};
}

void SocialProfilesService::PublishOnReachingLevel() {
    // `exchange` stores the present eligibility and returns the former one; the second test then
    // reads the new value. False to true goes on to publish, true to true stops at the first test,
    // and false to false stops at the second.
    if (std::exchange(_wasEligible, IsEligible()) || !_wasEligible) return;
    EnsurePublicProfileOnLoginAsync();
}

Task<> SocialProfilesService::EnsurePublicProfileOnLoginAsync() {
    if (!IsEligible()) co_return;
    try {
        co_await EnsurePublicProfileAsync();
    } catch (const std::exception& error) {
        Log::Warning(Format("SocialProfilesService: unable to sync public profile on login. {0}", error));
    }
}

Task<EnsurePublicProfileResult> SocialProfilesService::EnsurePublicProfileAsync() {
    // Below the level nothing is sent and a default result comes back, so callers need no check of
    // their own.
    if (!IsEligible()) co_return {};
    co_return co_await CallFunctionAsync<EnsurePublicProfileResult>(_functions, "ensurePublicProfileV3",
                                                                    BuildPlayerPayload());
}

void SocialProfilesService::NotifyOwnProfileChanged() {
    emit OwnProfileChanged();
    // The version rises before the sync is started. If one is already running, the new call
    // returns at once and the running loop notices the changed number instead.
    ++_ownProfileSyncVersion;
    SyncOwnPublicProfileAsync();
}

// One call at a time: edits made during a call are carried by the one call after it.
Task<> SocialProfilesService::SyncOwnPublicProfileAsync() {
    // `running` has to live until the coroutine ends, since holding it is what turns a second
    // entry away.
    const auto running = _ownProfileSync.TryEnter();
    if (!running) co_return;
    int version = 0;
    do {
        // The version is noted before the payload is built. If it is 4 here and two edits during
        // the call raise it to 6, the loop runs once more, notes 6 and ends. A failed call is
        // logged and repeated only if another edit came in meanwhile.
        version = _ownProfileSyncVersion;
        try {
            co_await EnsurePublicProfileAsync();
        } catch (const std::exception& error) {
            Log::Warning(Format("SocialProfilesService: unable to sync changed public profile. {0}", error));
        }
    } while (version != _ownProfileSyncVersion);
}

Task<QList<SocialPlayerData>> SocialProfilesService::GetFollowersAsync() {
    return GetPlayersAsync("getFollowersV3");
}

Task<QList<SocialPlayerData>> SocialProfilesService::GetFollowingAsync() {
    return GetPlayersAsync("getFollowingV3");
}

Task<QList<SocialPlayerData>> SocialProfilesService::GetPlayersAsync(QString functionName) {
    auto response = co_await CallFunctionAsync<SocialPlayersResponse>(_functions, functionName, BuildPlayerPayload());
    for (SocialPlayerData& player : response.players) ApplyOwnProfile(player);
    co_return response.players;
}

Task<std::optional<LeaderboardBoardData>> SocialProfilesService::GetFriendsLeaderboardAsync() {
    auto board = co_await CallFunctionAsync<std::optional<LeaderboardBoardData>>(_functions, "getFriendsLeaderboardV3",
                                                                                 BuildPlayerPayload());
    if (board) {
        for (LeaderboardEntryData& entry : board->entries) ApplyOwnProfile(entry);
        // The player's own entry is held apart from the list, so it needs its own correction.
        if (board->playerEntry) ApplyOwnProfile(*board->playerEntry);
    }
    co_return board;
}

Task<FollowMutationResult> SocialProfilesService::SetFollowingAsync(QString targetPlayerId, bool follow) {
    Json payload = TargetPayload(targetPlayerId);
    payload["follow"] = follow;
    const auto result =
        co_await CallFunctionAsync<FollowMutationResult>(_functions, "setFollowingV3", std::move(payload));
    // The step follows the state the backend reports, not the one requested. Following someone
    // already followed comes back with `changed` false and moves no count.
    if (result.success && result.changed) emit FollowingCountChanged(result.isFollowing ? 1 : -1);
    co_return result;
}

Task<PublicSocialProfileData> SocialProfilesService::GetPublicProfileAsync(QString targetPlayerId) {
    Json payload = TargetPayload(targetPlayerId);
    auto profile =
        co_await CallFunctionAsync<PublicSocialProfileData>(_functions, "getPublicProfileV3", std::move(payload));
    ApplyOwnProfile(profile);
    co_return profile;
}

Task<PublicSocialProfileData> SocialProfilesService::GetOwnPublicProfileAsync() {
    // Too low a level is not an error: the caller gets a default record without a request.
    if (!IsEligible()) co_return {};
    const QString ownId = _playFab.PlayFabId();
    // Tested here so that the error speaks of the missing session; further down, `CheckTarget`
    // would complain of a missing target instead.
    if (ownId.trimmed().isEmpty()) {
        throw SocialRequestError("A valid PlayFab ID is required to load the current social profile.");
    }
    co_return co_await GetPublicProfileAsync(ownId);
}

Task<BlockMutationResult> SocialProfilesService::BlockPlayerAsync(QString targetPlayerId) {
    Json payload = TargetPayload(targetPlayerId);
    const auto result = co_await CallFunctionAsync<BlockMutationResult>(_functions, "blockPlayer", std::move(payload));
    if (result.success) {
        // The id goes into the set before the signal, because listeners filter again by asking
        // `HasBlocked`. The save is started but not awaited, and a refused block changes nothing
        // here.
        _blocked.insert(targetPlayerId);
        _saves.SaveGlobalAsync(false);
        emit PlayerBlocked(targetPlayerId);
    }
    co_return result;
}

Task<> SocialProfilesService::ReportPlayerAsync(QString targetPlayerId, QString reason) {
    CheckTarget(targetPlayerId);
    // Trimmed before it is measured, so padding does not count: "spam" with three spaces on either
    // side is ten characters long but counts as four. The trimmed text is also what is sent.
    reason = reason.trimmed();
    if (reason.size() < ShortestReportReason) {
        throw SocialRequestError("Report reason must contain at least 10 characters.", "reason");
    }
    // Built last, so a bad target or a short reason is reported ahead of a missing session.
    Json payload = BuildPlayerPayload();
    payload["targetPlayerId"] = targetPlayerId.toStdString();
    payload["reason"] = reason.toStdString();
    // Nothing of the answer is read.
    co_await SendFunctionAsync(_functions, "reportPlayer", std::move(payload));
}

// The target is checked before the session.
Json SocialProfilesService::TargetPayload(const QString& targetPlayerId) const {
    CheckTarget(targetPlayerId);
    Json payload = BuildPlayerPayload();
    payload["targetPlayerId"] = targetPlayerId.toStdString();
    return payload;
}
