// What one reward item of the reward menu gives: a currency, and the grants that make it up. An advert's reward is the
// first grant, in the item's currency.
#pragma once

#include <QList>

#include "services/foundation/CurrencyType.h"

struct CurrencyDict {
    CurrencyType type = CurrencyType::None;
    int amountToAdd = 0;
    bool operator==(const CurrencyDict&) const = default;
};

struct RewardItemData {
    ::CurrencyType CurrencyType = ::CurrencyType::None;
    QList<CurrencyDict> ItemsAmount;
    bool operator==(const RewardItemData&) const = default;

    int Reward() const { return ItemsAmount.isEmpty() ? 0 : ItemsAmount.first().amountToAdd; }
};

// The reward menu's two advert items.
inline RewardItemData DiamondsAdReward() {
    return {.CurrencyType = CurrencyType::Diamonds, .ItemsAmount = {{CurrencyType::Diamonds, 10}}};
}
inline RewardItemData KeysAdReward() {
    return {.CurrencyType = CurrencyType::Keys, .ItemsAmount = {{CurrencyType::Keys, 1}}};
}
