// Who the game is at the advert network, and which of its placements plays the rewarded adverts.
#pragma once

#include "core/JsonRecord.h"

struct AdsSettings {
    QString AppID;
    QString RewardedId;
};

struct QZAdsSettings {
    static constexpr auto kName = "QZAdsSettings";
    static constexpr bool kSettings = true;

    QString gameId = "4817263";
    QString rewardedId = "Rewarded_Android";
    JSON_MEMBERS(gameId, rewardedId)

    AdsSettings GetAdsSettings() const { return {.AppID = gameId, .RewardedId = rewardedId}; }
};
