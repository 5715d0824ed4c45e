/*
 * Drives the reward menu's events tab: advert items and their dots, links to other screens, and
 * one-time rewards for social networks. Initialize wires the signals once; afterwards a watched
 * advert or the menu appearing leads to UpdateWatchAdsState, which refreshes the dots and tells
 * the menu through StateUpdated. Social rows are built from one table, and their visibility is
 * read back from the player profile after each payment.
 */
#include "screens/rewards/EventsTab.h"

#include "device/Links.h"
#include "novel/uis/Navigator.h"
#include "screens/ads/AdRewards.h"
#include "screens/hearts/HeartHuntPopup.h"
#include "screens/referral/ReferralScreenUI.h"
#include "screens/wheel/FortuneWheelController.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/RewardMenuAnalytics.h"
#include "services/progress/events/HeartHuntService.h"
#include "services/progress/profile/PlayerProfileService.h"

using namespace CommonEventsData;

namespace {

struct SocialLink {
    Socials social;
    const char* page;
    const char* event;
};

// In the order of the tab.
constexpr SocialLink kSocialLinks[] = {
    {Socials::Instagram, "https://www.instagram.com/vantorel.stories", RmSocialjoinPressedInstEvent},
    {Socials::TikTok, "https://www.tiktok.com/@vantorel.stories", RmSocialjoinPressedTiktokEvent},
    {Socials::Facebook, "https://www.facebook.com/vantorel.stories", RmSocialjoinPressedFbEvent},
    {Socials::Threads, "https://www.threads.net/@vantorel.stories", RmSocialjoinPressedThreadsEvent},
    {Socials::Reddit, "https://www.reddit.com/r/vantorel", RmRedditPressedEvent},
};

// The table must hold an entry for the given network, because the search result is dereferenced
// without a check. A new member of Socials that gets a row here needs its entry first.
const SocialLink& LinkOf(Socials social) {
    return *std::ranges::find(kSocialLinks, social, &SocialLink::social);
}

}  // namespace

EventsTab::EventsTab(AdRewards& adRewards, PlayerProfileService& profile, HeartHuntService& hearts,
                     device::ILinks& links, const novel::Navigator& navigator, QObject* parent)
    : TabBase(parent),
      _profile(profile),
      _hearts(hearts),
      _links(links),
      _navigator(navigator),
      _ads(adRewards.ads),
      _diamondAD(adRewards, this),
      _keyAD(adRewards, this) {
    // The rows are made here because the list is a CONSTANT property, so QML reads it once. Each
    // starts hidden until ProcessSocialRewards asks the profile.
    for (const SocialLink& link : kSocialLinks)
        _socialRewardViews << new SocialRewardView(link.social, link.page, this);
}

void EventsTab::Initialize(novel::ManagedUI& rewardMenu) {
    connect(&_ads, &IAdsManager::WatchAdSuccess, this, &EventsTab::UpdateWatchAdsState);
    _diamondAD.SetData(DiamondsAdReward());
    _keyAD.SetData(KeysAdReward());
    for (RewardItemView* item : {&_diamondAD, &_keyAD}) {
        item->FollowVisibilityOf(rewardMenu);
        connect(item, &RewardItemView::ItemGranted, this, &EventsTab::ItemGranted);
    }
    // Only showing refreshes the dots; hiding leaves them as they were.
    connect(&rewardMenu, &novel::ManagedUI::OnVisibilityChanged, this, [this](bool visible) {
        if (visible) UpdateWatchAdsState();
    });
    ProcessSocialRewards();
    emit changed();
}

bool EventsTab::IsAdsToWatch() {
    return _ads.IsAnyAdsReadyToWatch();
}

void EventsTab::UpdateWatchAdsState() {
    // The check comes before the three reads, so that the flags are taken from its outcome.
    _ads.CheckAvailableAds();
    _notifFortuneWheel = _ads.IsAvailableAdsFortuneWheel();
    _notifAdDiamonds = _ads.IsAvailableAdsDiamonds();
    _notifAdKeys = _ads.IsAvailableAdsKeys();
    emit changed();
    // The first signal refreshes this tab's bindings, the second makes the menu work out its own
    // dots again.
    emit StateUpdated();
}

void EventsTab::ProcessSocialRewards() {
    for (SocialRewardView* view : _socialRewardViews)
        view->SetView(_profile.IsSocialLinkRewardAvailable(view->Social()));
    emit changed();
}

void EventsTab::TryGiveReward(const QString& social) {
    const auto network = ParseEnum<Socials>(social);
    // An unknown name ends here quietly, as does a reward no longer due, so repeated taps on a
    // link reach the payment only while the profile still offers it.
    if (!network || !_profile.IsSocialLinkRewardAvailable(*network)) return;
    _profile.GiveSocialLinkReward(*network);
    ProcessSocialRewards();
}

void EventsTab::OnClickSocial(SocialRewardView* view) {
    RewardMenuAnalytics::SendEvent(LinkOf(view->Social()).event);
    _links.Open(view->Page());
    TryGiveReward(EnumName(view->Social()));
    // Sent at each Reddit tap, even when the reward was paid earlier, so the menu's heart does not
    // depend on the payment.
    if (view->Social() == Socials::Reddit) emit RedditProcessed();
}

void EventsTab::GoToFortuneWheel() {
    RewardMenuAnalytics::SendEvent(RmFortunewheelPressedEvent);
    _navigator.Show<FortuneWheelController>();
}

void EventsTab::GoToHeartHuntPopup() {
    RewardMenuAnalytics::SendEvent(RmHearthuntPressedEvent);
    _navigator.Show<HeartHuntPopup>();
}

// Counted as the Instagram link's press, as the programme's analytics have it.
void EventsTab::GoToReferralProgram() {
    RewardMenuAnalytics::SendEvent(RmSocialjoinPressedInstEvent);
    _navigator.Show<ReferralScreenUI>();
}

int EventsTab::SocialRewardAmount() const {
    return _profile.Configuration().socialLinkDiamondsRewardAmount;
}

// Reads the rows' flags rather than the profile, so it is as fresh as the last
// ProcessSocialRewards.
bool EventsTab::AnySocialReward() const {
    return std::ranges::any_of(_socialRewardViews, &SocialRewardView::View);
}

bool EventsTab::HeartHuntElements() const {
    return _hearts.Configuration().eventActive;
}
