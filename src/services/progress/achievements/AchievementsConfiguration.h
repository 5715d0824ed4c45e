// The goals that a player can reach, and what they pay.
#pragma once

#include "services/catalogue/Story.h"
#include "services/foundation/ServiceWithRemoteConfig.h"

// The numbers are stored. Nothing advances CompleteChapter, SignIn, MakePremiumChoice, GetPremiumCloth or the gaps.
enum class AchieveType {
    DailyLogin,
    LoginAfterBreak,
    OneDayNovel,
    CompleteChapter,
    CompleteNovel,
    SignIn,
    MakePremiumChoice,
    GetPremiumCloth,
    RomanticThings = 9,
    UnlockArts,
    UnlockAllArtsForNovel,
    RestartNovel = 15
};
NAMED_ENUM(AchieveType, DailyLogin, LoginAfterBreak, OneDayNovel, CompleteChapter, CompleteNovel, SignIn,
           MakePremiumChoice, GetPremiumCloth, RomanticThings, UnlockArts, UnlockAllArtsForNovel, RestartNovel)

struct Achieve {
    int id = 0;
    QString alias;
    QString descriptionAlias;
    QString iconAlias;
    AchieveType type = AchieveType::DailyLogin;
    bool specificGenre = false;
    Genre genre = Genre::None;
    bool specificNovelId = false;
    int novelId = -1;
    // The goal is every story, or every art card, instead of `goal`.
    bool completeAll = false;
    int goal = 0;
    int rewardDiamonds = 0;
    JSON_MEMBERS(id, alias, descriptionAlias, iconAlias, type, specificGenre, genre, specificNovelId, novelId,
                 completeAll, goal, rewardDiamonds)

    QString Title() const;
    QString Description() const;
    bool HasFilter() const { return specificGenre || specificNovelId; }
    // With both filters on, either lets a story pass.
    bool Accepts(const Story& story) const;
};

struct AchievementsConfiguration : RemoteConfiguration {
    static constexpr auto kName = "AchievementsConfiguration";
    static constexpr auto DefaultPathPrefix = "AchieveIcons";

    // In the order of their evaluation.
    QList<Achieve> achievements;
    int numAchievementsForMainReward = 0;
    int mainRewardKeys = 0;
    int mainRewardDiamonds = 0;
    // Seconds between the unlock of an art card and its evaluation.
    int issueArtRewardDelay = 0;
    JSON_MEMBERS(RemoteVariableID, achievements, numAchievementsForMainReward, mainRewardKeys, mainRewardDiamonds,
                 issueArtRewardDelay)

    // Null when there is none.
    const Achieve* Find(int achieveId) const;
};
