// The events tab of the reward menu: the rewarded adverts and their dots, the fortune wheel, the heart hunt, the
// referral programme and the one-time rewards for following the game on social networks.
#pragma once

#include "screens/ads/RewardItemView.h"
#include "screens/rewards/SocialRewardView.h"
#include "screens/rewards/TabBase.h"

class AdRewards;
class HeartHuntService;
class IAdsManager;
class PlayerProfileService;
namespace device {
class ILinks;
}
namespace novel {
class ManagedUI;
class Navigator;
}  // namespace novel

class EventsTab : public TabBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tabs belong to their menu.")
    Q_PROPERTY(RewardItemView* diamondAD READ DiamondAD CONSTANT)
    Q_PROPERTY(RewardItemView* keyAD READ KeyAD CONSTANT)
    Q_PROPERTY(QList<QObject*> socialRewardViews READ SocialRewardViews CONSTANT)
    Q_PROPERTY(int socialRewardAmount READ SocialRewardAmount CONSTANT)
    Q_PROPERTY(bool anySocialReward READ AnySocialReward NOTIFY changed)
    Q_PROPERTY(bool notifFortuneWheel MEMBER _notifFortuneWheel NOTIFY changed)
    Q_PROPERTY(bool notifAdDiamonds MEMBER _notifAdDiamonds NOTIFY changed)
    Q_PROPERTY(bool notifAdKeys MEMBER _notifAdKeys NOTIFY changed)
    // While the heart hunt runs.
    Q_PROPERTY(bool heartHuntElements READ HeartHuntElements NOTIFY changed)
public:
    EventsTab(AdRewards& adRewards, PlayerProfileService& profile, HeartHuntService& hearts, device::ILinks& links,
              const novel::Navigator& navigator, QObject* parent);

    // Gives the advert items their rewards, follows the adverts, and refreshes the dots each time the menu shows.
    void Initialize(novel::ManagedUI& rewardMenu);

    bool IsAdsToWatch();
    void UpdateWatchAdsState();
    void ProcessSocialRewards();
    // Pays a network's reward when it is still due. The name is a member of Socials.
    void TryGiveReward(const QString& social);

    Q_INVOKABLE void GoToFortuneWheel();
    Q_INVOKABLE void GoToHeartHuntPopup();
    Q_INVOKABLE void GoToReferralProgram();
    // Opens the network's page and pays its reward at the tap.
    Q_INVOKABLE void OnClickSocial(SocialRewardView* view);

signals:
    void changed();
    // An advert item has granted its reward.
    void ItemGranted(RewardItemView* item);
    // The reader has followed the game on Reddit, where a heart of the hunt hides.
    void RedditProcessed();

private:
    RewardItemView* DiamondAD() { return &_diamondAD; }
    RewardItemView* KeyAD() { return &_keyAD; }
    QList<QObject*> SocialRewardViews() const { return {_socialRewardViews.begin(), _socialRewardViews.end()}; }
    int SocialRewardAmount() const;
    bool AnySocialReward() const;
    bool HeartHuntElements() const;

    PlayerProfileService& _profile;
    HeartHuntService& _hearts;
    device::ILinks& _links;
    const novel::Navigator& _navigator;
    IAdsManager& _ads;
    RewardItemView _diamondAD;
    RewardItemView _keyAD;
    QList<SocialRewardView*> _socialRewardViews;
    bool _notifFortuneWheel = false;
    bool _notifAdDiamonds = false;
    bool _notifAdKeys = false;
};
