// The home screen: the discover page and, beside it, the categories page. It shows itself whenever the home scene has
// loaded, keeps the story and episode that the player selected, and opens the episode screen for them.
#pragma once

#include "novel/audio/AudioManager.h"
#include "novel/uis/ManagedUI.h"
#include "screens/episode/EpisodeLinks.h"
#include "screens/home/categories/MainMenuCategoriesUI.h"
#include "screens/home/discover/FreeWeekendCountdown.h"
#include "screens/home/discover/MainMenuAnimatedBillboard.h"
#include "screens/home/discover/StoryBlocks.h"
#include "screens/shared/StartPopupsManager.h"
#include "screens/shared/header/CurrencyToolbars.h"
#include "screens/shared/hearts/HeartViews.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/player/PlayerLinks.h"
#include "ui/paging/DoubleScreenSwiper.h"

class AnimatedCoversService;
struct IEpisodeScreenUI;
class FreeWeekendsService;
class HomeUI;
class LeaderboardsService;
class PlayFabDataService;
class PlayerSession;
struct IPushData;
namespace novel {
class Engine;
class Navigator;
}  // namespace novel

class MainMenuUI : public novel::ManagedUI, public IMainMenuUI, public IStorySelection, public ITitleScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(ui::DoubleScreenSwiper* pagesSwiper READ PagesSwiper CONSTANT)
    Q_PROPERTY(MainMenuAnimatedBillboard* billboard READ Billboard CONSTANT)
    Q_PROPERTY(StoryBlocks* storyBlocks READ Blocks CONSTANT)
    Q_PROPERTY(CurrencyToolbars* toolbars READ Toolbars CONSTANT)
    Q_PROPERTY(MainMenuCategoriesUI* categories READ Categories CONSTANT)
    Q_PROPERTY(FreeWeekendCountdown* freeWeekendsTimer READ FreeWeekendsTimer CONSTANT)
    // Written by the view: 1 at the top of the discover page, 0 at its bottom.
    Q_PROPERTY(double discoverScroll MEMBER _discoverScroll NOTIFY OnDiscoverScrolled)
    Q_PROPERTY(HeartViews* hearts READ Hearts CONSTANT)
    // Whether the heart hunt runs, as it was when the screen started.
    Q_PROPERTY(bool heartHuntShown MEMBER _heartHuntShown NOTIFY heartHuntChanged)
public:
    MainMenuUI(novel::Engine& engine, StoriesStateService& stories, PlayerSession& session, novel::AudioManager& audio,
               const novel::Navigator& navigator, StoryTiles& tiles, ITopCharts& charts,
               PlayFabDataService& accountSave, const FreeWeekendsService& weekends,
               AnimatedCoversService& animatedCovers, const IPushData& push, CurrencyToolbars& toolbars,
               HeartViews& hearts, LeaderboardsService& leaderboards);

    CurrencyToolbars* Toolbars() const { return &_toolbars; }
    HeartViews* Hearts() const { return &_hearts; }

    void Start() override;
    void Show() override;
    void Hide() override;

    // Selects the story's episode to open, or the next one when that is finished, and opens the episode screen.
    void SelectStory(int storyId) override;
    // Only replaces the selected story.
    void SetStory(int storyId) override;
    void ShowEpisodeScreen();
    Q_INVOKABLE void OnHomeStoryClick();
    void SelectGenre(Genre genre) override;
    void SelectTrope(Trope trope) override;
    // The next arrival in the home scene opens the episode screen for these.
    void BackFromNovelQuitPopup(const Story& story, const EpisodePtr& episode) override;
    void TryShowNotEnoughPopup(bool force) override;

    // Shows the navigation bar, unless the episode screen is open.
    void ShowHomeUI();
    // Back to the top of the discover page, after that many seconds of real time. It replaces a pending reset.
    void ResetToDiscovery(double delay);
    // A tap on a page's title.
    Q_INVOKABLE void SelectPage(int page);
    Q_INVOKABLE void ShowHeartHuntPopup();

    double DiscoverScroll() const { return _discoverScroll; }
    ui::DoubleScreenSwiper* PagesSwiper() { return &_swiper; }
    MainMenuAnimatedBillboard* Billboard() { return &_billboard; }
    StoryBlocks* Blocks() { return &_blocks; }
    MainMenuCategoriesUI* Categories() { return &_categories; }
    FreeWeekendCountdown* FreeWeekendsTimer() { return &_freeWeekendsTimer; }

signals:
    void OnStoryChanged(const QString& coverAlias, const Story& story, const EpisodePtr& episode);
    void OnDiscoverScrolled();
    void scrollToTopRequested();
    void heartHuntChanged();

private:
    void ConnectPages();
    void OnSceneLoaded();
    void SelectCurrentStory();
    void RaiseStoryChanged();
    void ShowCategoriesPage();
    void ResetNow();
    bool IsInFront() const;
    void PlayMenuMusic();
    void FollowPushRequest();
    Task<> TryLoadPlayedNovel();
    // Offers the start popups, once a run.
    void InitStartPopups();
    // So that the week's result is offered as soon as the backend has one.
    Task<> RefreshLeagueAsync();

    novel::Engine& _engine;
    StoriesStateService& _stories;
    PlayerSession& _session;
    novel::AudioManager& _audio;
    const novel::Navigator& _navigator;
    StoryTiles& _tiles;
    PlayFabDataService& _accountSave;
    const FreeWeekendsService& _weekends;
    AnimatedCoversService& _animatedCovers;
    const IPushData& _push;
    CurrencyToolbars& _toolbars;
    HeartViews& _hearts;
    LeaderboardsService& _leaderboards;
    HomeUI* _homeUI = nullptr;
    IEpisodeScreenUI* _episodeScreenUI = nullptr;

    ui::DoubleScreenSwiper _swiper;
    MainMenuAnimatedBillboard _billboard;
    StoryBlocks _blocks;
    MainMenuCategoriesUI _categories;
    FreeWeekendCountdown _freeWeekendsTimer;

    Story _selectedStory;
    EpisodePtr _selectedStoryPart;
    double _discoverScroll = 1;
    bool _backFromNovelQuitPopup = false;
    bool _heartHuntShown = false;
    Timer _resetToDiscovery{TimeKind::Real};
    std::unique_ptr<StartPopupsManager> _startPopups;
    bool _startPopupsShown = false;
};
