#include "screens/shared/tile/StoryPreviewOnExit.h"

#include "novel/uis/Navigator.h"
#include "screens/shared/SharedLinks.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

using namespace CommonEventsData;
using StringExtensions::ToAnalyticsName;

namespace {

void ReportTap(const novel::Navigator& navigator, const Story& chosen, const char* action) {
    const Story current = StoriesStateExtensions::GetCurrentStory();
    const EpisodePtr episode = StoriesStateExtensions::GetLastOpenedEpisodeInStory(current);
    const auto* endScreen = navigator.Find<IFinalStoryUI>();
    ExitPopupAnalytics::SendEvent(
        RecPlayPressedEvent, {{ChosenNovelProp, ToAnalyticsName(chosen.title)},
                              {FromPriceProp, navigator.IsShowing<IFinalStoryUI>() ? "fes" : "exit"},
                              {FesTypeProp, endScreen ? endScreen->ScreenType() : QString()},
                              {FesTypeTestProp, novel::Get<AbTestsService>().GetAbTestValue("final_screen_abtest")},
                              {StoryNameProp, ToAnalyticsName(current.title)},
                              {EpisodeNameProp, episode ? ToAnalyticsName(episode->Title()) : QString()},
                              {BalanceKeysProp, PlayerState::KeysCount()},
                              {HomeCtaProp, action}});
}

// Not a member, because the tile may go with its screen while this is under way.
Task<> PerformAsync(QPointer<StoryPreviewOnExit> tile, Story story, EpisodePtr episode, Flow::Guard) {
    auto& starter = novel::Get<EpisodeStarter>();
    auto& saves = novel::Get<ICustomSaves>();
    const auto& navigator = novel::Get<novel::Navigator>();
    const bool hasSlot = co_await PlayerState::SlotExist(story.id, episode->id);
    const bool canPlay = hasSlot || PlayerState::IsChapterUnlocked(story.id, episode->id);
    ReportTap(navigator, story, hasSlot ? "resume" : canPlay ? "start" : "episode_screen");
    co_await starter.PrepareLoadingScreenAsync(story.id);
    if (starter.IsLaunching()) co_return;

    if (!canPlay) {
        if (auto* home = navigator.Find<IHomeScreen>()) home->BackFromNovelQuitPopup(story, episode);
        PlayerState::SetPlayedStory(story.id);
        saves.SaveGlobalAsync(true);
        if (tile) emit tile->backToHome();
        co_return;
    }
    if (navigator.IsShowing<IExitPopup>()) {
        co_await saves.SaveAsync();
        navigator.Hide<IExitPopup>();
    }
    co_await (hasSlot ? starter.ResumeAsync(story, episode) : starter.StartAsync(story, episode));
}

}  // namespace

void StoryPreviewOnExit::ActiveObject() {
    const EpisodePtr episode = StoriesStateExtensions::GetLastOpenedEpisodeInStory(ShownStory());
    if (!episode || _tap.IsRunning() || novel::Get<EpisodeStarter>().IsLaunching()) return;
    PerformAsync(this, ShownStory(), episode, _tap.Enter());
}
