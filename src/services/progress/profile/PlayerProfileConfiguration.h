// The levels, what earns experience, and the avatars and frames of the profile.
#pragma once

#include "services/foundation/ServiceWithRemoteConfig.h"

// It takes `expCount` points to leave each of the levels `from` to `to`.
struct LevelsExperience {
    int from = 0;
    int to = 0;
    int expCount = 0;
    JSON_MEMBERS(from, to, expCount)
};

enum class Gender { Male, Female, Unknown };
NAMED_ENUM(Gender, Male, Female, Unknown)

// An avatar or a frame.
struct PlayerIcon {
    int id = 0;
    QString iconAlias;
    // Won in a league, and not for sale.
    bool isLeagueReward = false;
    // In diamonds.
    int price = 0;
    Gender gender = Gender::Unknown;
    JSON_MEMBERS(id, iconAlias, isLeagueReward, price, gender)
};

struct PlayerProfileConfiguration : RemoteConfiguration {
    static constexpr auto kName = "PlayerProfileConfiguration";
    static constexpr auto DefaultPathPrefix = "PlayerProfileSprites";

    QList<PlayerIcon> icons;
    QList<PlayerIcon> frames;
    // The last range ends at the highest level.
    QList<LevelsExperience> levelsExp;
    int expForCompletingAReleasedNovel = 0;
    int expForUnlockingAnArtCard = 0;
    int expForFinishingAnEpisode = 0;
    int expForReplayingAnEpisode = 0;
    int expForReplayingANovel = 0;
    int expForReferringANewUser = 0;
    int expForUnlockingAnAchievement = 0;
    int socialLinkDiamondsRewardAmount = 0;
    JSON_MEMBERS(RemoteVariableID, icons, frames, levelsExp, expForCompletingAReleasedNovel, expForUnlockingAnArtCard,
                 expForFinishingAnEpisode, expForReplayingAnEpisode, expForReplayingANovel, expForReferringANewUser,
                 expForUnlockingAnAchievement, socialLinkDiamondsRewardAmount)
};
