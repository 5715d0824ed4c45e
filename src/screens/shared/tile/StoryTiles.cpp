/*
 * Serves the story tiles: it fetches covers and like counts, passes on the changes that make a
 * tile refresh, and carries out taps. A plain tap selects the story at home. A recommended one
 * runs as a coroutine that looks for a saved slot or an unlock, reports the tap, prepares the
 * loading screen and then resumes, starts or goes home.
 */
#include "screens/shared/tile/StoryTiles.h"

#include "device/Device.h"
#include "novel/uis/Navigator.h"
#include "screens/shared/SharedLinks.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/backend/StoryLikes.h"
#include "services/catalogue/CoverServices.h"
#include "services/foundation/StringExtensions.h"
#include "services/messages/RequestNotifications.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

using namespace CommonEventsData;
using StringExtensions::ToAnalyticsName;

// The Later arguments are only stored here; the first use of one is in InitializeServiceAsync.
StoryTiles::StoryTiles(device::Device& device, NovelCoversService& covers, StoryLikes& likes,
                       const novel::Navigator& navigator, EpisodeStarter& starter, ICustomSaves& saves,
                       novel::Later<LocalNotificationsService> notifications,
                       novel::Later<RequestNotifications> requests, novel::Later<const AbTestsService> tests)
    : _device(device),
      _covers(covers),
      _likes(likes),
      _navigator(navigator),
      _starter(starter),
      _saves(saves),
      _notifications(std::move(notifications)),
      _requests(std::move(requests)),
      _tests(std::move(tests)) {}

Task<> StoryTiles::InitializeServiceAsync() {
    connect(&_device.terms, &device::Terms::OnChanged, this, &StoryTiles::changed);
    // A tile outlasts a visit to its story, which moves the progress on.
    connect(&_device.scenes, &device::Scenes::OnSceneLoaded, this, &StoryTiles::changed);
    // A granted permission can turn CanRemind false, and the tiles must read it again to stop
    // offering the reminder.
    connect(&*_notifications, &LocalNotificationsService::OnNotificationGranted, this, &StoryTiles::changed);
    // Passed on with the story's id, so that a tile asks again only for the count of its own
    // story.
    connect(&_likes, &StoryLikes::Changed, this, &StoryTiles::likesChanged);
    return {};
}

Task<novel::Picture> StoryTiles::CoverAsync(const QString& coverAlias) const {
    return _covers.GetCoverAsync(coverAlias);
}

Task<qint64> StoryTiles::LikesAsync(int storyId) const {
    return _likes.GetAsync(storyId);
}

bool StoryTiles::CanRemind() const {
    return !_notifications->AreNotificationsEnabled();
}

void StoryTiles::RemindMe() {
    _requests->RequestPermission();
}

void StoryTiles::Open(int storyId, SortingBlockType from, bool reportsTap) const {
    auto* home = _navigator.Find<IHomeScreen>();
    // Without a home screen, or for a story with no episodes, the tap does nothing and sends no
    // event.
    if (!home || StoriesStateExtensions::GetCurrentStory(storyId).episodes.isEmpty()) return;
    home->SelectStory(storyId);
    if (!reportsTap) return;
    TitleAnalytics::SendEvent(HomeShownStoryEvent, storyId,
                              {{FromProp, StringExtensions::ToSnakeCase(EnumName(from))}});
}

bool StoryTiles::IsLaunching() const {
    return _starter.IsLaunching();
}

void StoryTiles::ReportRecommendedTap(const Story& chosen, const char* action) const {
    // This is the story the player is in, while `chosen` is the recommended one. The event names
    // both.
    const Story current = StoriesStateExtensions::GetCurrentStory();
    const EpisodePtr episode = StoriesStateExtensions::GetLastOpenedEpisodeInStory(current);
    // Find and IsShowing are asked apart: the first gives the screen's type, the second decides
    // between "fes" and "exit".
    const auto* endScreen = _navigator.Find<IFinalStoryUI>();
    ExitPopupAnalytics::SendEvent(RecPlayPressedEvent,
                                  {{ChosenNovelProp, ToAnalyticsName(chosen.title)},
                                   {FromPriceProp, _navigator.IsShowing<IFinalStoryUI>() ? "fes" : "exit"},
                                   {FesTypeProp, endScreen ? endScreen->ScreenType() : QString()},
                                   {FesTypeTestProp, _tests->GetAbTestValue("final_screen_abtest")},
                                   {StoryNameProp, ToAnalyticsName(current.title)},
                                   {EpisodeNameProp, episode ? ToAnalyticsName(episode->Title()) : QString()},
                                   {BalanceKeysProp, PlayerState::KeysCount()},
                                   {HomeCtaProp, action}});
}

// The guard is never read. As a parameter it lives as long as the coroutine, which keeps the
// tile's _tap running and turns further taps away until the flow ends. The story and the episode
// are taken by value because the tile may be gone before that.
Task<> StoryTiles::OpenRecommendedAsync(Story story, EpisodePtr episode, std::function<void()> backToHome,
                                        Flow::Guard) {
    const bool hasSlot = co_await PlayerState::SlotExist(story.id, episode->id);
    // A saved slot is enough to play; the unlock is asked about only without one. The action
    // follows from both: a slot gives "resume", an unlock alone "start", neither "episode_screen".
    const bool canPlay = hasSlot || PlayerState::IsChapterUnlocked(story.id, episode->id);
    // Sent before the flow moves on, while the current story and the shown screen are still those
    // where the tap was made.
    ReportRecommendedTap(story, hasSlot ? "resume" : canPlay ? "start" : "episode_screen");
    co_await _starter.PrepareLoadingScreenAsync(story.id);
    // Another launch may have begun during the waits above, and this one gives way to it.
    if (_starter.IsLaunching()) co_return;

    if (!canPlay) {
        // Home learns which story and episode to show before backToHome makes the tile's screen
        // leave.
        if (auto* home = _navigator.Find<IHomeScreen>()) home->BackFromNovelQuitPopup(story, episode);
        PlayerState::SetPlayedStory(story.id);
        // Not waited for, so the way home isn't held up by the save.
        _saves.SaveGlobalAsync(true);
        backToHome();
        co_return;
    }
    if (_navigator.IsShowing<IExitPopup>()) {
        // Waited for, unlike the save above, so that it is done before the popup goes and the
        // other story begins.
        co_await _saves.SaveAsync();
        _navigator.Hide<IExitPopup>();
    }
    co_await (hasSlot ? _starter.ResumeAsync(story, episode) : _starter.StartAsync(story, episode));
}
