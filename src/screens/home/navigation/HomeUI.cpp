/*
 * Keeps the current tab, and lets each tab's method show its own screen and hide those of the
 * others through the navigator. Such a method first sends the main menu back to the discover page,
 * then changes the tag, which sends the event and signals the bar, and moves the screens last.
 * Start has to run before them, since it finds the main menu they use. Scrolling, page turns, the
 * gallery, adverts and daily tasks feed the bar's flags, which signal only real changes.
 */
#include "screens/home/navigation/HomeUI.h"

#include "core/Log.h"
#include "novel/uis/Navigator.h"
#include "screens/episode/IEpisodeScreenUI.h"
#include "screens/home/HomeLinks.h"
#include "screens/home/MainMenuUI.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/MenuSenders.h"
#include "services/foundation/SceneNames.h"
#include "services/progress/events/DailyTasksService.h"
#include "services/progress/gallery/GalleryService.h"

using namespace CommonEventsData;

namespace {

constexpr double kResetDelaySeconds = 0.3;
constexpr double kDiscoverScrollUpThreshold = 0.9;
// Up to this position of the pages the discover page counts as in front.
constexpr double kDiscoverInFront = 0.1;

QString GetEventByTag(FromType tag) {
    switch (tag) {
        case FromType::Home: return HomeMainPressedEvent;
        case FromType::Gallery: return HomeAgPressedEvent;
        case FromType::Rewards: return HomeRewardsPressedEvent;
        case FromType::PlayerProfile: return HomeProfilePressed;
        default: return {};
    }
}

}  // namespace

HomeUI::HomeUI(const novel::Navigator& navigator, GalleryService& gallery, DailyTasksService& dailyTasks,
               IAdsManager& ads)
    : ManagedUI({.layer = novel::UILayer::Navigation, .role = novel::StoryRole::Independent}),
      _navigator(navigator),
      _gallery(gallery),
      _dailyTasks(dailyTasks),
      _ads(ads) {}

void HomeUI::Start() {
    _mainMenuUI = _navigator.Find<MainMenuUI>();
    connect(_mainMenuUI, &MainMenuUI::OnDiscoverScrolled, this, &HomeUI::OnDiscoverScrollPositionChanged);
    connect(_mainMenuUI->PagesSwiper(), &ui::DoubleScreenSwiper::PageChanged, this, &HomeUI::OnMainMenuPageChanged);

    // The connection below reports only later updates, so the present state has to be read once
    // here.
    SetGalleryRewardReady(_gallery.IsRewardReady());
    connect(&_gallery, &GalleryService::UpdateReward, this, &HomeUI::SetGalleryRewardReady);

    connect(&_ads, &IAdsManager::WatchAdSuccess, this, &HomeUI::OnUpdateRewardIndicator);
    connect(&_dailyTasks, &DailyTasksService::OnRewardReadyChanged, this, &HomeUI::OnUpdateRewardIndicator);
    // Adverts load at any time; the menu has looked at them as it opened and closed.
    if (auto* rewards = _navigator.UIOf<IRewardMenuTab>())
        connect(rewards, &ManagedUI::OnVisibilityChanged, this, &HomeUI::OnUpdateRewardIndicator);
    OnUpdateRewardIndicator();
}

void HomeUI::Show() {
    if (!IsSceneActive(SceneNames::Home)) return;
    ManagedUI::Show();
    // An advert that loaded while the bar was hidden gave it no signal, so the flag is worked out
    // again.
    OnUpdateRewardIndicator();
}

void HomeUI::OpenHome() {
    // This comes before the check of the tag, so pressing Home while it is already current still
    // leads back to the discover page.
    _mainMenuUI->ResetToDiscovery(kResetDelaySeconds);
    SetHomeScrollUpActive(false);
    if (_currentMenuTag == FromType::Home) return;
    SetTag(FromType::Home);
    // Hide without a type closes the navigation bar itself, which happens here only when the
    // episode screen is showing.
    if (_navigator.IsShowing<IEpisodeScreenUI>()) Hide();
    _navigator.Hide<IPlayerProfileUI>();
    _navigator.Hide<IRewardMenuTab>();
    _navigator.Hide<IGalleryTab>();
}

void HomeUI::OpenGallery() {
    _mainMenuUI->ResetToDiscovery(kResetDelaySeconds);
    if (_currentMenuTag == FromType::Gallery) return;
    SetTag(FromType::Gallery);
    _navigator.Hide<IPlayerProfileUI>();
    _navigator.Hide<IRewardMenuTab>();
    _navigator.Show<IGalleryTab>();
}

void HomeUI::OpenRewardMenu() {
    _mainMenuUI->ResetToDiscovery(kResetDelaySeconds);
    // With the tag on Rewards but the menu closed, the method goes on: the menu is shown again,
    // and the event is sent once more with Rewards as its own source.
    if (_currentMenuTag == FromType::Rewards && _navigator.IsShowing<IRewardMenuTab>()) return;
    SetTag(FromType::Rewards);
    _navigator.Hide<IPlayerProfileUI>();
    _navigator.Show<IRewardMenuTab>();
    _navigator.Hide<IGalleryTab>();
}

void HomeUI::OpenPlayerProfile() {
    _mainMenuUI->ResetToDiscovery(kResetDelaySeconds);
    // Checked before the tag is changed, so without a profile screen the bar keeps its tab and no
    // event is sent.
    if (!HasPlayerProfile()) {
        Log::Warning("HomeUI: unable to open player profile because IPlayerProfileUI is not registered.");
        return;
    }
    if (_currentMenuTag == FromType::PlayerProfile && _navigator.IsShowing<IPlayerProfileUI>()) return;
    SetTag(FromType::PlayerProfile);
    _navigator.Show<IPlayerProfileUI>();
    _navigator.Hide<IRewardMenuTab>();
    _navigator.Hide<IGalleryTab>();
}

void HomeUI::SetTag(FromType tag) {
    // The event must go out before the tag changes, because CurrentHomeMenu still has to name the
    // tab being left: going from Home to the gallery sends the gallery's event with Home as its
    // source.
    TitleAnalytics::SendEvent(GetEventByTag(tag), 0, {{FromProp, CurrentHomeMenu()}});
    _currentMenuTag = tag;
    emit changed();
}

void HomeUI::SetGalleryRewardReady(bool ready) {
    if (std::exchange(_galleryRewardReady, ready) != ready) emit changed();
}

bool HomeUI::TabScreenShown() const {
    return _navigator.IsShowing<IGalleryTab>() || _navigator.IsShowing<IRewardMenuTab>() ||
           _navigator.IsShowing<IPlayerProfileUI>();
}

bool HomeUI::HasGallery() const {
    return _navigator.Find<IGalleryTab>() != nullptr;
}

bool HomeUI::HasRewardMenu() const {
    return _navigator.Find<IRewardMenuTab>() != nullptr;
}

bool HomeUI::HasPlayerProfile() const {
    return _navigator.Find<IPlayerProfileUI>() != nullptr;
}

void HomeUI::OnUpdateRewardIndicator() {
    auto* rewards = _navigator.Find<IRewardMenuTab>();
    // Without a reward menu nothing could be claimed, so its absence counts as not ready.
    const bool ready = rewards && rewards->IsRewardReady();
    if (std::exchange(_rewardReady, ready) != ready) emit changed();
}

void HomeUI::OnDiscoverScrollPositionChanged() {
    // With another tab current, or the pages moved past 0.1, scrolling is ignored and the flag
    // keeps its value: a position of 0.05 still counts, 0.2 does not.
    if (_currentMenuTag != FromType::Home || _mainMenuUI->PagesSwiper()->Position() > kDiscoverInFront) return;
    // A scroll value of exactly 0.9 already turns the offer on, while 0.95 turns it off.
    SetHomeScrollUpActive(_mainMenuUI->DiscoverScroll() <= kDiscoverScrollUpThreshold);
}

void HomeUI::OnMainMenuPageChanged(double page) {
    // From the middle on, the other page counts as shown and the offer goes out. Turning back
    // works it out again from where the discover page was left, without waiting for a new scroll.
    SetHomeScrollUpActive(page < 0.5 && _mainMenuUI->DiscoverScroll() <= kDiscoverScrollUpThreshold);
}

void HomeUI::SetHomeScrollUpActive(bool active) {
    if (std::exchange(_scrollUpActive, active) != active) emit changed();
}
