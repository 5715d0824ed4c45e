/*
 * Runs the reward menu: it switches between the daily tasks and events tabs, keeps a notification
 * dot for each, and decides when the hunt's hidden heart appears. Start connects the tabs,
 * initialises them and builds the banners; Show refreshes what may have changed since the last
 * visit. Between showings, a tab's StateUpdated brings both dots up to date, and a Reddit tap is
 * remembered in the preferences so that the heart survives a restart.
 */
#include "screens/rewards/RewardMenuPopup.h"

#include "device/Preferences.h"
#include "novel/uis/Navigator.h"
#include "screens/events/EventBannerView.h"
#include "screens/home/navigation/HomeUI.h"
#include "screens/leagues/board/LeaderboardsPopup.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/RewardMenuAnalytics.h"
#include "services/progress/events/HeartHuntService.h"

using namespace CommonEventsData;

namespace {

// The preferences key of the Reddit tap. Renaming it would make the menu forget taps already
// stored.
constexpr auto kUserProcessedRedditLink = "UserProcessedRedditLink";

}  // namespace

RewardMenuPopup::RewardMenuPopup(AdRewards& adRewards, DailyTasksService& dailyTasks, PlayerProfileService& profile,
                                 HeartHuntService& hunt, device::ILinks& links, device::Preferences& preferences,
                                 AppLifecycle& lifecycle, CurrencyToolbars& toolbars, const novel::Navigator& navigator,
                                 HeartViews& hearts, EventsService& events, device::Terms& terms,
                                 device::Browser& browser)
    : ManagedUI({.layer = novel::UILayer::Page, .role = novel::StoryRole::Independent, .modal = true}),
      _dailyTasksService(dailyTasks),
      _hearts(hunt),
      _preferences(preferences),
      _toolbars(toolbars),
      _heartViews(hearts),
      _events(events),
      _terms(terms),
      _browser(browser),
      _navigator(navigator),
      _dailyTasksTab(dailyTasks, lifecycle, this),
      _eventsTab(adRewards, profile, hunt, links, navigator, this),
      _reset(dailyTasks) {}

void RewardMenuPopup::Start() {
    // Connected before the tabs are initialised, so that a signal raised during their set-up is
    // not lost.
    connect(&_dailyTasksTab, &TabBase::StateUpdated, this, &RewardMenuPopup::OnTabStateUpdated);
    connect(&_eventsTab, &TabBase::StateUpdated, this, &RewardMenuPopup::OnTabStateUpdated);
    connect(&_eventsTab, &EventsTab::RedditProcessed, this, &RewardMenuPopup::ProcessReddit);
    _dailyTasksTab.Initialize(*this);
    _eventsTab.Initialize(*this);
    // Shown directly rather than through OpenTab, so the starting tab sends no press event.
    _dailyTasksTab.Show();
    _reset.Start();
    SpawnEventBanners();
}

void RewardMenuPopup::SpawnEventBanners() {
    for (const EventDefinition& event : _events.GetActiveRewardMenuBanners()) {
        // The menu is the parent and thus owns the banners. The list is only appended to, so a
        // second call would double it.
        auto* banner = new EventBannerView(_events, _terms, _browser, _navigator, this);
        banner->Initialize(event);
        _eventBannerViews << banner;
    }
    emit changed();
}

void RewardMenuPopup::Show() {
    ManagedUI::Show();
    RewardMenuAnalytics::SendEvent(RmShownEvent);
    _eventsNotification = _eventsTab.IsAdsToWatch();
    _dailyTasksTab.UpdateState();
    ProcessHeartView();
    emit changed();
    emit scrolledToTop();
}

void RewardMenuPopup::Close() {
    Hide();
    RewardMenuAnalytics::SendEvent(RMBbackEvent);
}

void RewardMenuPopup::OpenDailyTasks() {
    OpenTab(_dailyTasksTab, _eventsTab, RmTaskPressedEvent);
}

void RewardMenuPopup::OpenEvents() {
    OpenTab(_eventsTab, _dailyTasksTab, RmEventsPressedEvent);
}

void RewardMenuPopup::OpenWeeklyCompetition() {
    // Home is opened before this menu hides, so that the leaderboards come up over it; without a
    // home screen that step is skipped.
    if (auto* home = _navigator.Find<HomeUI>()) home->OpenHome();
    Hide();
    _navigator.Show<LeaderboardsPopup>();
}

void RewardMenuPopup::OpenTab(TabBase& shown, TabBase& hidden, const char* event) {
    // Tapping the tab already open does nothing, and so sends no event either.
    if (shown.Shown()) return;
    hidden.Hide();
    shown.Show();
    RewardMenuAnalytics::SendEvent(event);
}

void RewardMenuPopup::ProcessReddit() {
    // The flag is stored first because ProcessHeartView reads it back from the preferences.
    SetUserProcessedRedditLink(true);
    ProcessHeartView();
}

void RewardMenuPopup::ProcessHeartView() {
    // All three must hold: the event is active, the heart is still available, and the Reddit link
    // was tapped. If the flag was false and all now hold, changed is emitted once; a further call
    // finds true against true and stays silent.
    const bool shown =
        _hearts.Configuration().eventActive && _hearts.HeartAvailable(HeartId()) && UserProcessedRedditLink();
    if (std::exchange(_heartView, shown) != shown) emit changed();
}

void RewardMenuPopup::OnTabStateUpdated() {
    // Both dots are worked out whichever tab signalled, since the signal does not say what
    // changed.
    _tasksNotification = _dailyTasksService.IsRewardReady();
    _eventsNotification = _eventsTab.IsAdsToWatch();
    emit changed();
}

// Asks the services afresh instead of using the stored dots, so it does not rely on the menu
// having been shown.
bool RewardMenuPopup::IsRewardReady() {
    return _dailyTasksService.IsRewardReady() || _eventsTab.IsAdsToWatch();
}

bool RewardMenuPopup::UserProcessedRedditLink() const {
    // Any stored value other than 1 counts as not yet tapped.
    return _preferences.GetInt(kUserProcessedRedditLink) == 1;
}

void RewardMenuPopup::SetUserProcessedRedditLink(bool processed) {
    _preferences.SetInt(kUserProcessedRedditLink, processed ? 1 : 0);
}

// The first placement on the Reddit link wins; 0 is returned when the configuration has none.
int RewardMenuPopup::HeartId() const {
    for (const HeartPlacement& placement : _hearts.Configuration().heartPlacements) {
        if (placement.place == HeartPlaceType::RedditCommunityClick) return placement.heartId;
    }
    return 0;
}
