/*
 * Fills the exit popup each time it becomes visible, and leads out of the episode.
 * HandleVisibilityChanged takes a snapshot of the story, the progress and the recommendations and
 * announces it with a single `changed`. Close only hides the popup, while Quit goes on to
 * ExitToMainMenuAsync, whose steps must keep their order: save, unload, reset, release, then load
 * the home scene.
 */
#include "screens/exit/ExitPopup.h"

#include <cmath>

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/actors/layered/BigPrefabService.h"
#include "novel/script/ScriptManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/foundation/SceneNames.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

constexpr int kNovelsCountToShow = 2;

}  // namespace

ExitPopup::ExitPopup(ICustomSaves& saves, novel::StateManager& state, novel::ScriptPlayer& player,
                     novel::ScriptManager& scripts, novel::BigPrefabService& prefabs, StoryTiles& tiles)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::HiddenOnLoad, .modal = true}),
      _saves(saves),
      _state(state),
      _player(player),
      _scripts(scripts),
      _prefabs(prefabs),
      _tiles(tiles) {}

void ExitPopup::HandleVisibilityChanged(bool visible) {
    if (!visible) return;
    const Story story = StoriesStateExtensions::GetCurrentStory();
    // In a replay this is not the one after the last finished.
    const EpisodePtr played = story.FindEpisode(PlayerState::CurrentLoadedBookPart());
    // An episode that is not found is replaced by a default one, so the lines below need no null
    // check.
    const StoryPart episode = played ? *played : StoryPart();

    _progress = _player.Progress();
    // Rounded up: at progress 0.4 of an episode with time 12, 7.2 are left and 8 are shown.
    const int minutes = int(std::ceil((1 - _progress) * episode.time));
    const device::Terms& terms = device::Current().terms;
    const QString unit = minutes > 1 ? terms.Translate("Auto/minutes") : terms.Translate("Auto/minute");
    // At the very end 0 would be left; it is shown as 1, which fits the singular unit chosen
    // above.
    _minutesLeftText = Format("{0} {1}", std::max(minutes, 1), unit);
    _novelTitleText = StringExtensions::OptimizedSizeTitle(story.title);
    // The number of the episode in the accent colour, in the language's own words around it.
    _episodeText = Format(terms.Translate("Exit/episode_of"), Format("<color #E18D9B>{0}</color>", episode.id),
                          story.PlayableEpisodeCount());
    // The popup can be shown repeatedly, so the previews of the last time must go before new ones
    // are added.
    _storyPreviews.clear();
    for (const Story& other : StoriesStateExtensions::GetRecommendedStories(kNovelsCountToShow)) {
        _storyPreviews.append(other.id);
    }
    emit changed();
    ExitPopupAnalytics::SendEvent(CommonEventsData::ExitPopUpShownEvent);
}

void ExitPopup::Close() {
    ExitPopupAnalytics::SendEvent(CommonEventsData::ExitPopUpCloseEvent);
    Hide();
}

void ExitPopup::Quit() {
    ExitPopupAnalytics::SendEvent(CommonEventsData::ExitPopUpQuitEvent);
    ExitToMainMenuAsync();
}

Task<> ExitPopup::ExitToMainMenuAsync() {
    const auto leaving = _leaving.TryEnter();
    // A second press while the first is still leaving ends here, so the steps below do not run
    // twice at once.
    if (!leaving) co_return;
    Hide();
    // Awaited before anything is torn down: saved after the reset, the reader's place in the
    // episode would be gone. If the save throws, the steps below do not run.
    co_await _saves.SaveAsync();
    _scripts.UnloadAllScripts();
    // The reset must have ended before the prefabs are released and the scene changes.
    co_await _state.ResetStateAsync();
    _prefabs.ReleaseResources();
    LoadScene(SceneNames::Home);
    PlayerState::Session().PushedToNovelFromOnboarding = false;
}
