// The events of a rewarded-advert button, made with the data of its reward item. The two advert events carry the
// item's currency and amount, and the played story when one plays; any other name goes out bare.
#pragma once

#include "services/ads/RewardItemData.h"

class RewardedAdAnalytics {
public:
    explicit RewardedAdAnalytics(RewardItemData item) : _item(std::move(item)) {}

    void SendEvent(const QString& eventName) const;

private:
    RewardItemData _item;
};
