// One reward item of the reward menu: a currency, an amount and the advert button that earns it. The menu makes the
// item, gives it its data and forwards `ItemGranted`; the item's countdown runs while the menu that it follows shows.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/ads/AdOnClick.h"
#include "services/ads/RewardItemData.h"

namespace novel {
class ManagedUI;
}

class RewardItemView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The reward menu makes its items.")
    Q_PROPERTY(QString currency READ Currency NOTIFY changed)
    Q_PROPERTY(int amount READ Amount NOTIFY changed)
    // Says what the item earns, with {COUNT} for the amount.
    Q_PROPERTY(QString titleTerm READ TitleTerm NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(AdOnClick* adButton READ AdButton CONSTANT)
public:
    explicit RewardItemView(AdRewards& rewards, QObject* parent = nullptr);

    const RewardItemData& Data() const { return _data; }
    void SetData(RewardItemData data);
    // The countdown runs while `menu` shows.
    void FollowVisibilityOf(const novel::ManagedUI& menu);

    // "Diamonds" or "Keys".
    QString Currency() const { return EnumName(_data.CurrencyType); }
    int Amount() const { return _data.Reward(); }
    QString TitleTerm() const;
    QString Icon() const;
    AdOnClick* AdButton() { return &_adButton; }

signals:
    void changed();
    // The item's reward was granted.
    void ItemGranted(RewardItemView* item);

private:
    RewardItemData _data;
    AdOnClick _adButton;
};
