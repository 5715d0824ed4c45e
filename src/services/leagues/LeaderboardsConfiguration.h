// The weekly leagues: the ladder with the frame that each awards, who takes part, and what earns league experience. The
// backend runs the competition; the game reads this to show it.
#pragma once

#include "services/foundation/ServiceWithRemoteConfig.h"

// One rung of the ladder.
struct LeaderboardLeagueConfig {
    // What the backend and every record call the league.
    QString Id;
    QString DisplayName;
    int RankOneDiamonds = 0;
    int RankTwoToSevenDiamonds = 0;
    // The profile frame that the league awards.
    int FrameId = 0;
    QString FrameAlias;
    QString AvatarAlias;
    QString BadgeAlias;
    JSON_MEMBERS(Id, DisplayName, RankOneDiamonds, RankTwoToSevenDiamonds, FrameId, FrameAlias, AvatarAlias, BadgeAlias)
};

// Sent to the backend by name.
enum class LeaderboardXpEventType {
    EpisodeFinished,
    EpisodeReplayed,
    NovelFinished,
    NovelReplayed,
    ArtUnlocked,
    AchievementUnlocked,
    ReferralCompleted
};
NAMED_ENUM(LeaderboardXpEventType, EpisodeFinished, EpisodeReplayed, NovelFinished, NovelReplayed, ArtUnlocked,
           AchievementUnlocked, ReferralCompleted)

// Shown to the player; the backend applies it.
struct LeaderboardXpRule {
    LeaderboardXpEventType EventType = LeaderboardXpEventType::EpisodeFinished;
    int Xp = 0;
    // Events of the type that count in a week; 0 for all of them.
    int WeeklyLimit = 0;
    JSON_MEMBERS(EventType, Xp, WeeklyLimit)
};

struct LeaderboardsConfiguration : RemoteConfiguration {
    static constexpr auto kName = "LeaderboardsConfiguration";
    static constexpr auto DefaultPathPrefix = "Leaderboards";

    bool Enabled = true;
    bool FriendsEnabled = false;
    // The lowest player level that takes part.
    int MinPlayerLevel = 3;
    int GroupSize = 30;
    // Places 1 to PromotionCount move up.
    int PromotionCount = 7;
    int DemotionCount = 7;
    // Of Monday: a competition week begins then.
    int WeekStartHourUtc = 8;
    // Lowest first; the last is the highest.
    QList<LeaderboardLeagueConfig> Leagues = DefaultLeagues();
    QList<LeaderboardXpRule> XpRules = DefaultXpRules();
    JSON_MEMBERS(RemoteVariableID, Enabled, FriendsEnabled, MinPlayerLevel, GroupSize, PromotionCount, DemotionCount,
                 WeekStartHourUtc, Leagues, XpRules)

    // The first league that awards the frame; null when none does.
    const LeaderboardLeagueConfig* LeagueOfFrame(int frameId) const;

    static QList<LeaderboardLeagueConfig> DefaultLeagues();
    static QList<LeaderboardXpRule> DefaultXpRules();
};

// The league's name in the player's language, or its display name where there is no term for it.
QString LeagueName(const LeaderboardLeagueConfig& league);
