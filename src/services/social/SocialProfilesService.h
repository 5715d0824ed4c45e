// The player's place in the social graph that the backend keeps: publishes the player's own public profile, loads
// other players' profiles and the lists of followers and followed players, follows, blocks and reports. Every request
// carries the player's public details, built afresh from the player's state, with the session that names the caller.
// Nothing is cached. A failure is the error of the awaited task: "A valid PlayFab session is required for social
// requests." without a login, "Target player ID is required." for a blank id, or the backend's own error.
#pragma once

#include <QSet>

#include "core/Flow.h"
#include "core/JsonRecord.h"
#include "core/Task.h"
#include "novel/Service.h"
#include "services/leagues/LeaderboardRecords.h"

class AchievementsService;
class GalleryService;
class ICustomSaves;
class PlayerProfileService;
namespace cloud {
class FunctionsClient;
class PlayFabClient;
}  // namespace cloud
namespace device {
class Device;
}
namespace novel {
class Engine;
}

// A request refused before it was sent: without a session, or for the argument that `argument` names. A function that
// answered what cannot be read throws an Error "Firebase function 'NAME' failed." with the first failure nested in it;
// the function's own refusal comes as the cloud::Failure of its call.
class SocialRequestError : public Error {
public:
    explicit SocialRequestError(const QString& message, QString argument = {})
        : Error(message), argument(std::move(argument)) {}
    // "targetPlayerId" or "reason"; empty when the session is at fault.
    QString argument;
};

// A player as the lists show one.
struct SocialPlayerData {
    QString id;
    // Compared with the player's own id as `id` is.
    QString profileId;
    QString displayName;
    QString name;
    int level = 0;
    QString leagueId;
    // The caller follows this player.
    bool isFollowing = false;
    bool isPrivate = false;
    int avatarId = 0;
    int frameId = 0;
    int weeklyXp = 0;
    int lifetimeXp = 0;
    JSON_MEMBERS(id, profileId, displayName, name, level, leagueId, isFollowing, isPrivate, avatarId, frameId, weeklyXp,
                 lifetimeXp)
};

// A showcase card: `slot` counts from 0.
struct PublicSocialCardData {
    int slot = 0;
    int storyId = 0;
    int episodeId = 0;
    int cardId = 0;
    JSON_MEMBERS(slot, storyId, episodeId, cardId)
};

struct PublicSocialAchievementData {
    int slot = 0;
    int achievementId = 0;
    JSON_MEMBERS(slot, achievementId)
};

struct PublicSocialProfileData : SocialPlayerData {
    // The bio.
    QString status;
    int followersCount = 0;
    int followingCount = 0;
    int completedStoriesCount = 0;
    int openedCardsCount = 0;
    int totalCardsCount = 0;
    int openedAchievementsCount = 0;
    int totalAchievementsCount = 0;
    QList<PublicSocialCardData> recentCards;
    QList<PublicSocialAchievementData> recentAchievements;
    JSON_MEMBERS(id, profileId, displayName, name, level, leagueId, isFollowing, isPrivate, avatarId, frameId, weeklyXp,
                 lifetimeXp, status, followersCount, followingCount, completedStoriesCount, openedCardsCount,
                 totalCardsCount, openedAchievementsCount, totalAchievementsCount, recentCards, recentAchievements)
};

struct FollowMutationResult {
    bool success = false;
    bool changed = false;
    bool isFollowing = false;
    int followersCount = 0;
    int followingCount = 0;
    JSON_MEMBERS(success, changed, isFollowing, followersCount, followingCount)
};

struct BlockMutationResult {
    bool success = false;
    bool changed = false;
    JSON_MEMBERS(success, changed)
};

struct EnsurePublicProfileResult {
    bool success = false;
    // The player's level is high enough for a public profile.
    bool eligible = false;
    bool created = false;
    JSON_MEMBERS(success, eligible, created)
};

class SocialProfilesService : public novel::Service {
    Q_OBJECT
public:
    // Below it a player has no public profile, and asking for one's own makes no request.
    static constexpr int MinPublicProfileLevel = 3;
    // The fewest characters of a report's reason, blanks at either end aside.
    static constexpr int ShortestReportReason = 10;

    SocialProfilesService(cloud::FunctionsClient& functions, cloud::PlayFabClient& playFab,
                          const device::Device& device, novel::Engine& engine, const GalleryService& gallery,
                          const AchievementsService& achievements, ICustomSaves& saves,
                          const PlayerProfileService& profile);

    // Publishes the profile once the engine has read the player's state, from level MinPublicProfileLevel on, and
    // again the moment the player reaches that level, so that others meet them at once.
    Task<> InitializeServiceAsync() override;
    // The same for the player logged in once the game holds their progress: after a sign-in that changed player, when
    // whose progress stays has been chosen.
    void PublishAfterLogin() { EnsurePublicProfileOnLoginAsync(); }

    Task<EnsurePublicProfileResult> EnsurePublicProfileAsync();
    // Returns at once and publishes the profile again in the background. Edits made while that runs lead to one more
    // publication after it, carrying the state at its start.
    void NotifyOwnProfileChanged();

    Task<QList<SocialPlayerData>> GetFollowersAsync();
    Task<QList<SocialPlayerData>> GetFollowingAsync();
    // The player and their friends, ranked; nothing when the backend answers no board.
    Task<std::optional<LeaderboardBoardData>> GetFriendsLeaderboardAsync();
    Task<FollowMutationResult> SetFollowingAsync(QString targetPlayerId, bool follow);
    Task<PublicSocialProfileData> GetPublicProfileAsync(QString targetPlayerId);
    // Empty, without a request, below MinPublicProfileLevel.
    Task<PublicSocialProfileData> GetOwnPublicProfileAsync();
    // A block that succeeded is kept with the player's progress, on every device they play on.
    Task<BlockMutationResult> BlockPlayerAsync(QString targetPlayerId);
    // Whether the player has blocked that one. Reads of comments carry no identity, so the game itself hides what
    // a blocked player writes.
    bool HasBlocked(const QString& playerId) const { return _blocked.contains(playerId); }
    // The reason must hold at least ShortestReportReason characters once trimmed.
    Task<> ReportPlayerAsync(QString targetPlayerId, QString reason);

    // The player's own row of a board, from any source, takes the device's name, avatar and frame; others stay.
    void ApplyOwnProfile(LeaderboardEntryData& entry) const;

    void SaveGlobalState(novel::StateMap& state) const override;
    void LoadGlobalState(const novel::StateMap& state) override;

signals:
    void PlayerBlocked(const QString& playerId);
    // +1 or -1, after a follow or unfollow that changed something.
    void FollowingCountChanged(int delta);
    void OwnProfileChanged();

private:
    // Throws SocialRequestError without a session.
    Json BuildPlayerPayload() const;
    // The same for a request about another player; throws SocialRequestError for a blank id.
    Json TargetPayload(const QString& targetPlayerId) const;
    Json ShowcaseCards() const;
    Json ShowcaseAchievements() const;
    // The backend may hold an older name, avatar and frame of the player's own: the device's win.
    void ApplyOwnProfile(SocialPlayerData& row) const;
    Task<QList<SocialPlayerData>> GetPlayersAsync(QString functionName);
    Task<> SyncOwnPublicProfileAsync();
    Task<> EnsurePublicProfileOnLoginAsync();
    void PublishOnReachingLevel();

    cloud::FunctionsClient& _functions;
    cloud::PlayFabClient& _playFab;
    const device::Device& _device;
    novel::Engine& _engine;
    const GalleryService& _gallery;
    const AchievementsService& _achievements;
    ICustomSaves& _saves;
    QSet<QString> _blocked;
    bool _wasEligible = false;
    // Raised by every edit; the re-publishing goes round again while it moved during a call.
    int _ownProfileSyncVersion = 0;
    Flow _ownProfileSync;
};
