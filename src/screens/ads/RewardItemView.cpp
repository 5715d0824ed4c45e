/*
 * Holds one reward's data and derives its icon and title term from it, while the advert button it
 * owns reads that same data back through the item.
 */
#include "screens/ads/RewardItemView.h"

#include "novel/uis/ManagedUI.h"
#include "screens/currency/CurrencyIcon.h"

// The button receives a reference to an item still under construction; `_data` is declared before
// `_adButton`, so it exists by then.
RewardItemView::RewardItemView(AdRewards& rewards, QObject* parent) : QObject(parent), _adButton(*this, rewards) {}

void RewardItemView::SetData(RewardItemData data) {
    _data = std::move(data);
    emit changed();
}

void RewardItemView::FollowVisibilityOf(const novel::ManagedUI& menu) {
    connect(&menu, &novel::ManagedUI::OnVisibilityChanged, &_adButton, &AdOnClick::OnRewardMenuVisibilityChanged);
    // A menu that already shows has no change left to report, so the button is told directly.
    if (menu.Visible()) _adButton.OnRewardMenuVisibilityChanged(true);
}

QString RewardItemView::Icon() const {
    return CurrencyIcon(_data.CurrencyType);
}

QString RewardItemView::TitleTerm() const {
    const bool one = Amount() == 1;
    if (_data.CurrencyType != CurrencyType::Keys) return one ? "Ads/diamond_reward_one" : "Ads/diamonds_reward";
    return one ? "Ads/key_reward_one" : "Ads/keys_reward";
}
