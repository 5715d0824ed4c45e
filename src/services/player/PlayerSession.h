// The part of the player's state that lasts only for this run, and the start-up of the rest.
// It is there before the engine starts; `PlayerState::Session()` finds it.
#pragma once

#include "novel/Later.h"
#include "novel/Service.h"
#include "services/catalogue/Story.h"

class StoriesStateService;
struct IStoryOpenCounter;
namespace device {
class Preferences;
}
namespace novel {
class ChoiceHandlerManager;
class Command;
class Engine;
class Script;
class ScriptPlayer;
}  // namespace novel

class PlayerSession : public novel::Service {
    Q_OBJECT
public:
    // Made before the engine starts, so it finds the services once they exist.
    PlayerSession(novel::Engine& engine, device::Preferences& preferences, novel::Later<StoriesStateService> stories,
                  novel::Later<novel::ScriptPlayer> player, novel::Later<novel::ChoiceHandlerManager> choices,
                  novel::Later<IStoryOpenCounter> openCounter);

    // True from the end of the engine's initialisation on, and so by the time that the managed UIs start.
    bool Initialized() const { return _initialized; }

    // The default story until one is opened.
    const Story& LastOpenedStory() const { return _lastOpenedStory; }
    // Also counts an open of the story for the top charts.
    void SetLastOpenedStory(const Story& story);
    // Null until one is opened.
    EpisodePtr LastOpenedEpisode() const { return _lastOpenedEpisode; }
    // Also remembers it on the device, for a resume at the next launch.
    void SetLastOpenedEpisode(const EpisodePtr& episode);

    bool OnboardingClosed() const { return _onboardingClosed; }
    void SetOnboardingClosed(bool closed);

    // The onboarding started the current story.
    bool PushedToNovelFromOnboarding = false;
    // An episode is being opened without the episode screen; the home and loading screens hold back meanwhile.
    bool ProcessingDirectToEpisode = false;
    bool TutorialActive = false;
    // Whom the script's latest character command named.
    QString LastShownCharacterId;

signals:
    void OnInitializeFinished();
    // On every write of `OnboardingClosed`, whatever the value.
    void OnboardingClosedAction();

private:
    void Initialize();
    void HandleCommandExecution(const novel::Command& command);
    void FollowTestPlay(const novel::Script& script);

    novel::Engine& _engine;
    device::Preferences& _preferences;
    novel::Later<StoriesStateService> _stories;
    novel::Later<novel::ScriptPlayer> _player;
    novel::Later<novel::ChoiceHandlerManager> _choices;
    novel::Later<IStoryOpenCounter> _openCounter;
    Story _lastOpenedStory;
    EpisodePtr _lastOpenedEpisode;
    bool _initialized = false;
    bool _onboardingClosed = false;
};
