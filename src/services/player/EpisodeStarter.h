// The one road into an episode, for every screen that starts one. A screen keeps its own checks, prices and events.
//
// Every launch makes the episode the current and last opened one, saves and uploads the global state, runs the loading
// timer, shows the reading UIs and loads the story scene. Entering a story, from outside or from another story, also
// counts an open of it and moves it to the head of the history. Every launch leaves the episode that the onboarding
// opened, and with it that episode's price cap.
//
// A launch gives true once the episode plays. It gives false, having changed nothing, for a null episode and while
// another is under way: ask `IsLaunching` before charging. After a failure it gives false with the player back home.
#pragma once

#include "core/Flow.h"
#include "novel/Later.h"
#include "novel/Service.h"
#include "services/catalogue/Story.h"

class ICustomSaves;
class PlayerSession;
struct IInsightsReset;
struct ILoadingTimer;
namespace novel {
class ScriptPlayer;
class Navigator;
class StateManager;
}  // namespace novel

class EpisodeStarter : public novel::Service {
    Q_OBJECT
public:
    // The timer and the insights start after this service, and are used only once a launch is asked for.
    EpisodeStarter(PlayerSession& session, ICustomSaves& saves, novel::StateManager& state, novel::ScriptPlayer& player,
                   const novel::Navigator& navigator, novel::Later<ILoadingTimer> timer,
                   novel::Later<IInsightsReset> insights)
        : _session(session),
          _saves(saves),
          _state(state),
          _player(player),
          _navigator(navigator),
          _timer(std::move(timer)),
          _insights(std::move(insights)) {}

    bool IsLaunching() const { return _launch.IsRunning(); }

    // From the episode's slot.
    Task<bool> ResumeAsync(Story story, EpisodePtr episode);
    // From the top, as the story's last opened part. The reset spares the services named in `keep`.
    Task<bool> StartAsync(Story story, EpisodePtr episode, QStringList keep = {});
    // From the top, no longer finished and without its shown progress. Slots and the last opened part stay as they are.
    Task<bool> RestartEpisodeAsync(Story story, EpisodePtr episode);
    // From the first episode, without slots, finished flags and insights. Unlocks and purchases stay.
    Task<bool> RestartStoryAsync(Story story);
    // See `StoriesStateExtensions::LoadEpisode`.
    Task<> OpenDirectlyAsync(QString scriptName);

    // Gives the loading screen the story's background and tips.
    Task<> PrepareLoadingScreenAsync(int storyId);
    // The episode that a restart dialog names and then plays: without a slot, the one before.
    static EpisodePtr EpisodeToRestart(const Story& story, const EpisodePtr& episode, bool hasSlot);

signals:
    void OnEpisodeLoadingStarted();
    // The home scene is loaded again; the player should be told. A restart that fails raises the second instead.
    void OnLaunchFailed();
    void OnRestartFailed();

private:
    enum class From { Top, Slot };
    enum class Kind { Launch, Restart };

    bool CanLaunch(const EpisodePtr& episode) const { return episode && !IsLaunching(); }
    Task<bool> LaunchAsync(Story story, EpisodePtr episode, From from, QStringList keep = {}, Kind kind = Kind::Launch);
    void RecordOpened(const Story& story, const EpisodePtr& episode);
    Task<> EnterAsync(int storyId, EpisodePtr episode, From from, QStringList keep);
    Task<> ReturnHomeAsync(Kind kind);
    void SetReadingUIsVisible(bool visible);

    PlayerSession& _session;
    ICustomSaves& _saves;
    novel::StateManager& _state;
    novel::ScriptPlayer& _player;
    const novel::Navigator& _navigator;
    novel::Later<ILoadingTimer> _timer;
    novel::Later<IInsightsReset> _insights;
    Flow _launch;
};
