/*
 * Launches episodes from a slot or from the top and brings the player home when that fails. The
 * public launches refuse what cannot start, make the changes of their own kind, and end in
 * LaunchAsync, which records the episode, starts a save and awaits EnterAsync. A failed load
 * arrives there as an exception and leads to ReturnHomeAsync. LaunchAsync holds _launch until it
 * ends, the way home included, so checks made before it see a launch as under way for that whole
 * time.
 */
#include "services/player/EpisodeStarter.h"

#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/uis/ContinueInputUI.h"
#include "novel/uis/Navigator.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

void MakeUnread(int storyId, const StoryPart& episode) {
    PlayerState::SetBookPartFinished(false, storyId, episode.id);
    PlayerState::ResetEpisodeProgress(episode.scriptName);
}

}  // namespace

// The check comes before LaunchAsync, which makes none itself.
Task<bool> EpisodeStarter::ResumeAsync(Story story, EpisodePtr episode) {
    if (!CanLaunch(episode)) return Completed(false);
    return LaunchAsync(story, episode, From::Slot);
}

Task<bool> EpisodeStarter::StartAsync(Story story, EpisodePtr episode, QStringList keep) {
    if (!CanLaunch(episode)) return Completed(false);
    PlayerState::SetLastOpenedPartInBook(episode->id, story.id);
    if (episode->id == 1) PlayerState::SetNovelStartDate(story.id);
    return LaunchAsync(story, episode, From::Top, keep);
}

Task<bool> EpisodeStarter::RestartEpisodeAsync(Story story, EpisodePtr episode) {
    if (!CanLaunch(episode)) return Completed(false);
    MakeUnread(story.id, *episode);
    return LaunchAsync(story, episode, From::Top, {}, Kind::Restart);
}

Task<bool> EpisodeStarter::RestartStoryAsync(Story story) {
    // A story without episodes gives a null pointer here, which is refused before any slot or flag
    // is touched.
    const EpisodePtr first = story.episodes.value(0);
    if (!CanLaunch(first)) return Completed(false);
    PlayerState::DeleteSlots(story.id);
    // as_const keeps the loop from detaching, and so copying, the shared Qt list.
    for (const EpisodePtr& episode : std::as_const(story.episodes)) MakeUnread(story.id, *episode);
    PlayerState::SetLastOpenedPartInBook(first->id, story.id);
    if (story.id == PlayerState::kInsightsMigrationStory) PlayerState::SetDezizMigrationEnabled(false);
    _insights->TryResetInsightsForNovel(story.id);
    return LaunchAsync(story, first, From::Top, {}, Kind::Restart);
}

Task<> EpisodeStarter::OpenDirectlyAsync(QString scriptName) {
    const auto [story, episode] = StoriesStateExtensions::Catalogue().FindEpisode(
        [&](const StoryPart& candidate) { return candidate.scriptName == scriptName; });
    if (!episode) co_return;
    const bool hasSlot = co_await PlayerState::SlotExist(story.id, episode->id);
    // IsLaunching is asked after the wait for the slot, since another launch may have begun
    // meanwhile. It is the only such guard on this path, which goes straight to LaunchAsync.
    if (!hasSlot || PlayerState::GetBookPartFinished(story.id, episode->id) || IsLaunching()) co_return;

    // Stays set through the load from the slot; EnterAsync clears it when it ends, whether the
    // load succeeded or threw.
    _session.ProcessingDirectToEpisode = true;
    PlayerState::SetLastOpenedPartInBook(episode->id, story.id);
    PrepareLoadingScreenAsync(story.id);
    if (auto* home = _navigator.Find<IStorySelection>()) home->SetStory(story.id);
    // The loading screen shows itself as the load begins, inside this call.
    LaunchAsync(story, episode, From::Slot);
}

// Sets the tips without waiting for the background, whose task the caller may await or drop.
// Without a panel the task is empty.
Task<> EpisodeStarter::PrepareLoadingScreenAsync(int storyId) {
    auto* panel = _navigator.Find<ILoadingPanel>();
    if (!panel) return {};
    const Task<> background = panel->TrySetBackground(storyId);
    panel->TrySetTips();
    return background;
}

// Episode 4 without a slot gives episode 3. Episode 1 without a slot looks for id 0 and, when
// there is none, stays episode 1. A null episode comes back null.
EpisodePtr EpisodeStarter::EpisodeToRestart(const Story& story, const EpisodePtr& episode, bool hasSlot) {
    const EpisodePtr before = hasSlot || !episode ? nullptr : story.FindEpisode(episode->id - 1);
    return before ? before : episode;
}

// Story, episode and keep are taken by value because the coroutine's frame must own them across
// its waits; references could outlive what the caller passed.
Task<bool> EpisodeStarter::LaunchAsync(Story story, EpisodePtr episode, From from, QStringList keep, Kind kind) {
    const auto launching = _launch.Enter();
    RecordOpened(story, episode);
    // Started after RecordOpened, so that the save begins with the new episode recorded. It is not
    // awaited: the launch goes on without its result.
    _saves.SaveGlobalAsync(true);
    try {
        co_await EnterAsync(story.id, episode, from, keep);
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(Format("The episode {0} could not be opened: {1}", episode->scriptName, error));
    }
    // Stands outside the handler because C++ does not allow co_await inside a catch block.
    co_await ReturnHomeAsync(kind);
    co_return false;
}

void EpisodeStarter::RecordOpened(const Story& story, const EpisodePtr& episode) {
    // Worked out before the setters below, as SetLastOpenedStory would replace the story it is
    // compared with. Going from one episode of story 5 to the next while playing is staying;
    // opening story 5 from home is not.
    const bool staysInStory = PlayerState::IsPlayingEpisode() && _session.LastOpenedStory().id == story.id;
    PlayerState::SetCurrentLoadedBook(story.id);
    PlayerState::SetCurrentLoadedBookPart(episode->id);
    _session.SetLastOpenedEpisode(episode);
    _session.PushedToNovelFromOnboarding = false;
    if (staysInStory) return;
    _session.SetLastOpenedStory(story);
    PlayerState::SetPlayedStory(story.id);
}

Task<> EpisodeStarter::EnterAsync(int storyId, EpisodePtr episode, From from, QStringList keep) {
    _timer->StartTimer(episode->scriptName);
    // Runs on both the normal and the throwing exit, and before LaunchAsync goes on, so the timer
    // has stopped by the time ReturnHomeAsync begins.
    const Finally ended(this, [this] {
        _session.ProcessingDirectToEpisode = false;
        _timer->StopTimer();
    });

    Task<> loading;
    if (from == From::Slot) {
        loading = _state.LoadGameAsync(Constants::GetSaveSlotKey(storyId, episode->id));
    } else {
        // The lambda holds its own copy of the script name, and the reset is given it to call
        // instead of the script being started here.
        const auto play = [this, script = episode->scriptName] { return _player.PreloadAndPlayAsync(script); };
        loading = _state.ResetStateAsync(keep, {play});
    }
    // Only now: a reset or a load hides what was shown before it began.
    SetReadingUIsVisible(true);
    // Moving on from an episode that is being played keeps the scene that is already there.
    if (!PlayerState::IsPlayingEpisode()) LoadScene(SceneNames::Game);
    // Cleared before the signal, so its listeners see the flag down for a start from the top,
    // while a direct opening from a slot still shows it.
    if (from == From::Top) _session.ProcessingDirectToEpisode = false;
    emit OnEpisodeLoadingStarted();
    // Awaited last, so that the reading UIs, the scene and the signal do not wait for the load. A
    // failed load throws from here.
    co_await loading;
}

Task<> EpisodeStarter::ReturnHomeAsync(Kind kind) {
    try {
        // A failed reset is only logged, because the player must reach the home scene and the
        // signal must be raised in either case.
        co_await _state.ResetStateAsync();
    } catch (const std::exception& error) {
        Log::Error(Format("What was loaded of the episode could not be cleared: {0}", error));
    }
    SetReadingUIsVisible(false);
    _session.PushedToNovelFromOnboarding = false;
    LoadScene(SceneNames::Home);
    if (kind == Kind::Restart) {
        emit OnRestartFailed();
    } else {
        emit OnLaunchFailed();
    }
}

void EpisodeStarter::SetReadingUIsVisible(bool visible) {
    if (visible) {
        _navigator.Show<novel::ContinueInputUI>();
        _navigator.Show<IStoryHeader>();
    } else {
        _navigator.Hide<novel::ContinueInputUI>();
        _navigator.Hide<IStoryHeader>();
    }
}
