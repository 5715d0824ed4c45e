/*
 * Drives the home screen around one pair of fields, the selected story and its episode. Tiles, the
 * billboard, the quit popup and the last opened story write the pair; RaiseStoryChanged then lets
 * the episode screen preload the cover, and ShowEpisodeScreen opens it. Start looks up the other
 * screens and makes the connections, so it has to run before anything else here. After that, each
 * load of the home scene goes through OnSceneLoaded, which takes either the plain path of Show or
 * the return from a story. The navigation bar and the episode screen exclude each other: opening
 * one hides the other.
 */
#include "screens/home/MainMenuUI.h"

#include "core/Log.h"
#include "core/Text.h"
#include "device/Device.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/currency/INotEnoughPopup.h"
#include "screens/episode/IEpisodeScreenUI.h"
#include "screens/hearts/HeartHuntPopup.h"
#include "screens/home/navigation/HomeUI.h"
#include "screens/shared/tile/StoryTiles.h"
#include "services/account/PlayFabDataService.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/catalogue/AnimatedCoversService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/CheatOverrides.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/progress/events/FreeWeekendsService.h"
#include "services/progress/events/HeartHuntService.h"

using namespace CommonEventsData;

namespace {

constexpr auto kMainMenuMusicAlias = "MenuMusic";
constexpr int kDiscoverPage = 0;
constexpr int kCategoriesPage = 1;

// Stays on the last opened episode until it is finished, then moves one id ahead if that episode
// exists and is playable. With episode 4 finished the result is 5, or still 4 while 5 is not
// playable. It is null when the story has no last opened episode, so callers must check.
EpisodePtr EpisodeToSelect(const Story& story) {
    const EpisodePtr episode = StoriesStateExtensions::GetLastOpenedEpisodeInStory(story);
    if (!episode || !PlayerState::GetBookPartFinished(story.id, episode->id)) return episode;
    const EpisodePtr next = story.FindEpisode(episode->id + 1);
    return next && next->IsPlayable() ? next : episode;
}

bool IsMenuMusicPlaying(const novel::AudioManager& audio) {
    return std::ranges::count(audio.Loops(), kMainMenuMusicAlias, &novel::Track::name) > 0;
}

// The page is a double because the swiper's signal carries one. Page 1 reports the categories
// events, other values those of the discover page.
void SendPageEvents(double page, bool swiped) {
    const bool categories = page == kCategoriesPage;
    TitleAnalytics::SendEvent(categories ? CategoryPressedEvent : DiscoverPressedEvent, -1, {{SwipedProp, swiped}});
    TitleAnalytics::SendEvent(categories ? CategoryShownEvent : HomeShownEvent);
}

}  // namespace

// The billboard's callback captures this and reads _homeUI, which is null until Start. IsInFront
// tests Visible first, so the pointer is not touched while the screen is hidden.
MainMenuUI::MainMenuUI(novel::Engine& engine, StoriesStateService& stories, PlayerSession& session,
                       novel::AudioManager& audio, const novel::Navigator& navigator, StoryTiles& tiles,
                       ITopCharts& charts, PlayFabDataService& accountSave, const FreeWeekendsService& weekends,
                       AnimatedCoversService& animatedCovers, const IPushData& push, CurrencyToolbars& toolbars,
                       HeartViews& hearts, LeaderboardsService& leaderboards)
    : ManagedUI({.layer = novel::UILayer::Page, .role = novel::StoryRole::Independent}),
      _engine(engine),
      _stories(stories),
      _session(session),
      _audio(audio),
      _navigator(navigator),
      _tiles(tiles),
      _accountSave(accountSave),
      _weekends(weekends),
      _animatedCovers(animatedCovers),
      _push(push),
      _toolbars(toolbars),
      _hearts(hearts),
      _leaderboards(leaderboards),
      // It turns only while home is in sight, which the first launch's quiz hides.
      _billboard(stories, [this] { return IsInFront() && _session.OnboardingClosed(); }),
      _blocks(stories, charts, tiles),
      _categories(stories, tiles) {}

void MainMenuUI::Start() {
    _homeUI = _navigator.Find<HomeUI>();
    _episodeScreenUI = _navigator.Find<IEpisodeScreenUI>();
    // Connected before SelectCurrentStory runs below, otherwise the first selection would preload
    // no cover.
    connect(this, &MainMenuUI::OnStoryChanged, _navigator.UIOf<IEpisodeScreenUI>(),
            [screen = _episodeScreenUI](const QString& coverAlias, const Story& story, const EpisodePtr& episode) {
                screen->PreloadCover(coverAlias, story, episode);
            });
    connect(&device::Current().scenes, &device::Scenes::OnSceneLoaded, this, &MainMenuUI::OnSceneLoaded);
    // While the onboarding is open, Show and OnSceneLoaded leave the music off, so its closing has
    // to start it.
    if (!_session.OnboardingClosed()) {
        connect(&_session, &PlayerSession::OnboardingClosedAction, this, &MainMenuUI::PlayMenuMusic);
    }
    connect(&_accountSave, &PlayFabDataService::OnDataUpdated, this, [this] { _blocks.SpawnStories(); });
    ConnectPages();

    _blocks.SpawnStories();
    _billboard.InitializeAsync();
    _categories.StartAsync();
    SelectCurrentStory();
    if (const auto end = _weekends.FreeWeekendActive()) _freeWeekendsTimer.Start(*end);
    _heartHuntShown = _hearts.Hunt().Configuration().eventActive;
    emit heartHuntChanged();
    AnalyticsManager::Instance().SendEvent(HomeShownEvent);
    // A test play stops here: neither a push message nor the last session may take it away from
    // what is being tested.
    if (_engine.IsPlayingTest) return;
    FollowPushRequest();
    TryLoadPlayedNovel();
}

void MainMenuUI::ConnectPages() {
    connect(&_swiper, &ui::DoubleScreenSwiper::Swiped, this, [](double page) { SendPageEvents(page, true); });
    connect(&_billboard, &MainMenuAnimatedBillboard::OnStoryChosen, this, &MainMenuUI::SelectStory);
    // The trope page was opened from the episode screen, so going back restores that screen for
    // the story still selected, with the discover page behind it.
    connect(_categories.TropeNavigation(), &TropeNavigationUI::OnBackToEpisodeScreen, this, [this] {
        _swiper.ChangePage(kDiscoverPage, true);
        ShowEpisodeScreen();
    });
}

// Start popups are offered on both paths, but after the screen is up. A scene load on the way
// straight to an episode is ignored, so the menu neither flashes up nor starts its music.
void MainMenuUI::OnSceneLoaded() {
    if (!IsSceneActive(SceneNames::Home) || _session.ProcessingDirectToEpisode) return;
    if (!_backFromNovelQuitPopup) {
        Show();
        return InitStartPopups();
    }

    if (_session.OnboardingClosed()) PlayMenuMusic();
    // Must precede the reset of _backFromNovelQuitPopup below, because with force off the popup
    // appears only while that flag is set.
    TryShowNotEnoughPopup(false);
    RaiseStoryChanged();
    _backFromNovelQuitPopup = false;
    // The base version is called on purpose: this class's own Show would select the current story
    // again and lose the one that BackFromNovelQuitPopup stored.
    ManagedUI::Show();
    ShowEpisodeScreen();
    _blocks.UpdateCovers();
    _categories.UpdateCovers();
    _billboard.UpdateCovers();
    InitStartPopups();
}

void MainMenuUI::InitStartPopups() {
    // The exchange reads and sets the flag in one step, so later arrivals return here and the
    // first manager stays alive.
    if (std::exchange(_startPopupsShown, true)) return;
    _startPopups = std::make_unique<StartPopupsManager>(_engine.Get<novel::UIManager>(), device::Current().preferences,
                                                        [this] { return RefreshLeagueAsync(); });
    _startPopups->Initialize();
}

Task<> MainMenuUI::RefreshLeagueAsync() {
    if (_leaderboards.IsAvailable()) co_await _leaderboards.GetStateAsync(true);
}

void MainMenuUI::Show() {
    if (_session.OnboardingClosed()) PlayMenuMusic();
    _blocks.SpawnStories();
    _categories.UpdateCovers();
    _billboard.UpdateCovers();
    ManagedUI::Show();
    // A push message may have opened another story already.
    if (!_navigator.IsShowing<IEpisodeScreenUI>()) SelectCurrentStory();
    ShowHomeUI();
    _categories.ResetNavigation();
    _swiper.ChangePage(kDiscoverPage);
}

// Undoes what Show set up. The music is stopped only if the menu's own loop is playing, so a hide
// during other music leaves that alone.
void MainMenuUI::Hide() {
    if (IsMenuMusicPlaying(_audio)) _audio.StopMusic(0);
    // Asked before ManagedUI::Hide, while the answer still tells whether the screen was up. The
    // covers are released only in that case.
    if (Visible()) {
        _stories.ReleaseResourcesWithException(_selectedStory.loadingCoverAlias, false);
        _animatedCovers.ReleaseResourcesWithException(_selectedStory.loadingCoverAlias, true);
    }
    // A reset still pending would end in ShowHomeUI and bring the navigation bar back over
    // whatever follows.
    _resetToDiscovery.Stop();
    ManagedUI::Hide();
    _homeUI->Hide();
}

// May be called repeatedly: a loop that already plays is neither restarted nor doubled.
void MainMenuUI::PlayMenuMusic() {
    if (!IsMenuMusicPlaying(_audio)) _audio.Play({.name = kMainMenuMusicAlias, .loop = true, .isMusic = true});
}

void MainMenuUI::SelectStory(int storyId) {
    const Story story = StoriesStateExtensions::GetCurrentStory(storyId);
    const EpisodePtr episode = EpisodeToSelect(story);
    // Both fields are replaced together or not at all, so a story without an episode to open
    // leaves the former selection intact.
    if (!episode) return;
    _selectedStory = story;
    _selectedStoryPart = episode;
    _resetToDiscovery.Stop();  // it would close the screen again
    RaiseStoryChanged();
    ShowEpisodeScreen();
}

void MainMenuUI::SetStory(int storyId) {
    _selectedStory = StoriesStateExtensions::GetCurrentStory(storyId);
}

// Takes the last opened episode even when it is finished, whereas SelectStory moves on to the next
// one. The episode may be null; then no signal is sent and ShowEpisodeScreen does nothing.
void MainMenuUI::SelectCurrentStory() {
    SetStory(-1);
    _selectedStoryPart = StoriesStateExtensions::GetLastOpenedEpisodeInStory(_selectedStory);
    RaiseStoryChanged();
}

void MainMenuUI::RaiseStoryChanged() {
    if (_selectedStoryPart) emit OnStoryChanged(_selectedStoryPart->coverAlias, _selectedStory, _selectedStoryPart);
}

void MainMenuUI::ShowEpisodeScreen() {
    if (!_selectedStoryPart) return;
    _homeUI->Hide();
    _episodeScreenUI->InitAndShow(_selectedStory, _selectedStoryPart);
}

void MainMenuUI::OnHomeStoryClick() {
    TitleAnalytics::SendEvent(HomePlayPressedEvent, _selectedStory.id);
    ShowEpisodeScreen();
}

void MainMenuUI::SelectGenre(Genre genre) {
    ShowCategoriesPage();
    _categories.ShowSelectedGenre(genre);
}

void MainMenuUI::SelectTrope(Trope trope) {
    ShowCategoriesPage();
    _categories.ShowSelectedTrope(trope, TropeNavigationUI::kFromEpisodeScreen);
}

// The episode screen has to be hidden first, since ShowHomeUI does nothing while it is showing.
void MainMenuUI::ShowCategoriesPage() {
    _navigator.Hide<IEpisodeScreenUI>();
    ShowHomeUI();
    _swiper.ChangePage(kCategoriesPage, true);
}

void MainMenuUI::SelectPage(int page) {
    // A tap on the title of the page already shown must not be reported as a page change.
    if (_swiper.Position() == page) return;
    _swiper.ChangePage(page);
    SendPageEvents(page, false);
}

// Only stores the request. OnSceneLoaded acts on it and clears the flag, so it holds for one
// arrival.
void MainMenuUI::BackFromNovelQuitPopup(const Story& story, const EpisodePtr& episode) {
    _selectedStory = story;
    _selectedStoryPart = episode;
    _backFromNovelQuitPopup = true;
}

// Compares the player's keys with the price of the selected story. At a price of 2, one key brings
// up the popup and two keys do not. The popup offers the full price of 2, not just the missing
// key.
void MainMenuUI::TryShowNotEnoughPopup(bool force) {
    const int price = StoriesStateExtensions::OpenStoryPrice(_selectedStory);
    if (!(force || _backFromNovelQuitPopup) || PlayerState::KeysCount() >= price) return;
    _navigator.Find<INotEnoughPopup>()->Show({.CostType = CurrencyType::Keys,
                                              .CostAmount = price,
                                              .TypeToBuy = CurrencyType::Keys,
                                              .AmountToBuy = price,
                                              .AutoTrySpend = false,
                                              .episodeTitle = _selectedStoryPart ? _selectedStoryPart->Title() : "",
                                              .novelTitle = _selectedStory.title});
}

void MainMenuUI::ShowHomeUI() {
    if (!_navigator.IsShowing<IEpisodeScreenUI>()) _homeUI->Show();
}

// Without a positive delay the reset happens within this call, not on a later tick.
void MainMenuUI::ResetToDiscovery(double delay) {
    _resetToDiscovery.Stop();
    if (delay <= 0) return ResetNow();
    _resetToDiscovery.Once(delay, [this] { ResetNow(); });
}

void MainMenuUI::ResetNow() {
    _navigator.Hide<IEpisodeScreenUI>();
    _categories.ResetNavigation();
    _swiper.ChangePage(kDiscoverPage, true);
    emit scrollToTopRequested();
    ShowHomeUI();
}

bool MainMenuUI::IsInFront() const {
    return Visible() && !_navigator.IsShowing<IEpisodeScreenUI>() && !_homeUI->TabScreenShown();
}

// The pushed value is a position in the list of tiles, not a story id, so the blocks must be
// spawned before. Text that is no number becomes -1 and fails the same range check: with 12 tiles,
// 0 to 11 are accepted.
void MainMenuUI::FollowPushRequest() {
    const auto value = _push.FindPushValue(Constants::FCMopenNovelProp);
    if (!value) return;
    const QList<StoryBlocks::Tile> tiles = _blocks.Tiles();
    const int index = ParseInt(*value).value_or(-1);
    if (index < 0 || index >= tiles.size()) return Log::Warning("Failed to parse \"home_play_open\" value from FCM!");
    _tiles.Open(tiles[index].storyId, tiles[index].blockType, true);
}

// Not a coroutine itself: it hands on the task that loads the episode, or an empty one when
// resuming is switched off or there is nothing to resume.
Task<> MainMenuUI::TryLoadPlayedNovel() {
    if (!CheatOverrides::Current().ResumeLastSessionEnabled() || !_stories.HasEpisodeToResume()) return {};
    return StoriesStateExtensions::LoadEpisode(_stories.LastOpenedEpisode());
}

void MainMenuUI::ShowHeartHuntPopup() {
    _navigator.Show<HeartHuntPopup>();
}
