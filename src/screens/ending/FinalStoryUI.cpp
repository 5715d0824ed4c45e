/*
 * Fills the end screen each time it becomes visible and empties it when it is hidden. Showing
 * takes a fresh EpisodeEnd, which the titles, prices, statistics, recommendations and analytics
 * then read, so it must be set before anything else is filled. The episode is marked finished and
 * its completion recorded in the same pass. The cover arrives later, from a coroutine tied to the
 * current showing.
 */
#include "screens/ending/FinalStoryUI.h"

#include "device/Device.h"
#include "novel/uis/Navigator.h"
#include "screens/ending/EpisodeCompletion.h"
#include "screens/ending/FinalStory_Stats.h"
#include "screens/episode/EpisodeLinks.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/CommonEventsData.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/Constants.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/progress/events/HeartHuntService.h"
#include "services/progress/insights/ZodiacInsightsExtensions.h"
#include "services/progress/insights/ZodiacInsightsService.h"

namespace {
constexpr int kNovelsCountToShow = 2;
}

FinalStoryUI::FinalStoryUI(EpisodeStarter& starter, ICustomSaves& saves, novel::StateManager& state,
                           const novel::Navigator& navigator, StoriesStateService& stories, GalleryService& gallery,
                           PlayerProfileService& profile, ZodiacInsightsService& insights, Wallet& wallet,
                           const AbTestsService& tests, const FreeWeekendsService& weekends,
                           AchievementsService& achievements, DailyTasksService& dailyTasks,
                           const NovelsStatsService& statSettings, StoryTiles& tiles, CurrencyToolbars& toolbars,
                           HeartViews& hearts)
    : ManagedUI({.layer = novel::UILayer::Screen, .role = novel::StoryRole::HiddenOnLoad, .modal = true}),
      _starter(starter),
      _wallet(wallet),
      _saves(saves),
      _state(state),
      _navigator(navigator),
      _stories(stories),
      _insights(insights),
      _tests(tests),
      _weekends(weekends),
      _statSettings(statSettings),
      _tiles(tiles),
      _toolbars(toolbars),
      _hearts(hearts),
      _completion(achievements, profile, dailyTasks),
      _analytics(tests),
      _carousel(gallery, wallet, profile, saves, navigator) {}

// Sets both flags before Show, because the visibility handler reads them while filling the screen.
// Hiding clears `_isTest`, so the next ordinary showing is not a test.
void FinalStoryUI::ShowTest(bool isFinalEpisode) {
    _isFinalEpisodeTest = isFinalEpisode;
    _isTest = true;
    Show();
}

void FinalStoryUI::HandleVisibilityChanged(bool visible) {
    // Renewed on showing and on hiding alike, so a cover still loading for an earlier showing
    // holds an old token and cannot overwrite the new one.
    _showing.Renew();
    // Bars fill when they are made, so those of the last time must go even when nothing has changed.
    _stats.clear();
    _recommended.clear();
    emit listsChanged();
    if (visible) return ShowFinalUI();
    _carousel.Clear();
    _isTest = false;
}

void FinalStoryUI::ShowFinalUI() {
    _end = EpisodeEnd::Current();
    // Overrides both flags together, so the test shows either a completed story or an ordinary
    // end, whatever the loaded episode is. The released-but-unfinished case in between does not
    // occur here.
    if (_isTest) _end.lastAvailable = _end.storyComplete = _isFinalEpisodeTest;
    _analytics.SetScreenType(_end.Type());
    PlayerState::SetBookPartFinished(true, _end.storyId, _end.episodeId);
    _navigator.Hide<IStoryHeader>();
    // Must be set before `filled` is emitted, since that signal also announces `heartId`. No
    // placed heart becomes 0.
    _heartId = _hearts.Hunt().PlacedHeart(HeartPlaceType::FinalScreen, _end.storyId, _end.episodeId).value_or(0);
    emit filled();

    LoadCoverAsync();
    _carousel.InitArts(_end);
    InitStats();
    if (_end.lastAvailable) InitRecommendedNovels();
    emit listsChanged();

    // Recorded before the save below, so that what it changes is already in place when the save
    // starts.
    _completion.Record(_end);
    // Asks for the save only while the following episode is still locked, as when the reader
    // reaches this end for the first time without having unlocked more.
    if (!PlayerState::IsChapterUnlocked(_end.storyId, _end.episodeId + 1)) _saves.SaveGlobalAsync(true);
    ShowFinishedInsight();
}

void FinalStoryUI::ShowFinishedInsight() {
    if (PlayerState::DezizMigrationEnabled()) return;
    const auto insights = ZodiacInsightsExtensions::GetAllInsightsForNovel(_end.storyId);
    // Looks for the insight whose completing episode is the one just finished. Nothing is shown
    // when there is none or it has been viewed already, and a game without an insights screen is
    // passed over too.
    const auto finished = std::ranges::find(insights, _end.episodeId, &ZodiacInsight::episodeIdToComplete);
    if (finished == insights.end() || _insights.IsInsightViewed(*finished)) return;
    if (auto* screen = _navigator.Find<IInsightsUI>()) screen->ShowInsightsOf(_end.storyId);
}

void FinalStoryUI::InitStats() {
    if (_isTest) {
        _navigator.Hide<INavigationBar>();
        _stats = FinalStory_Stats::InitializeTest(_statSettings, device::Current().preferences);
        return;
    }
    // Reached only outside the test, so a debug showing does not count as a finished episode
    // screen in analytics.
    _analytics.SendEvent(CommonEventsData::FinishedEpisodeScreenShownEvent);
    _stats = FinalStory_Stats::Initialize(_statSettings, _tests, _end.episode, _end.storyComplete);
}

void FinalStoryUI::InitRecommendedNovels() {
    using namespace StoriesStateExtensions;
    // An alternative story takes the place of the general recommendations, giving one tile instead
    // of up to two.
    const QList<Story> stories = HasAlternativeStory(_end.storyId) ? QList{GetAlternativeStory(_end.storyId)}
                                                                   : GetRecommendedStories(kNovelsCountToShow);
    for (const Story& story : stories) _recommended.append(story.id);
}

Task<> FinalStoryUI::LoadCoverAsync() {
    const QString alias = _end.episode ? _end.episode->coverAlias : QString();
    // Cleared and announced before loading, so the previous episode's cover does not stay up while
    // the new one is fetched, or for good when the episode has no alias.
    _cover.clear();
    emit coverChanged();
    if (alias.isEmpty()) co_return;
    const auto cover = co_await WithCancellation(_stories.GetCoverAsync(alias), _showing.Token());
    _cover = cover.url;
    emit coverChanged();
}

QString FinalStoryUI::PartOfNovel() const {
    const int total = _end.story.PlayableEpisodeCount();
    // An empty catalogue entry has no playable episodes, and the text is then left blank rather
    // than reading "3 / 0". With 10 playable episodes, the v2 variant gives a coloured 3 followed
    // by "/ 10".
    if (total == 0) return {};
    if (_tests.GetAbTestValue("final_screen_abtest") == "v2") {
        return Format("<color #E18D9B>{0}</color> / {1}", _end.episodeId, total);
    }
    return device::Current().terms.Translate(
        "Ending/episodes_completed",
        {{"EPISODES_COMPLETED", ToText(_end.episodeId)}, {Constants::CountTotalEpisodes, ToText(total)}});
}
