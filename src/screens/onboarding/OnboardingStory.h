// Starts the story that a reader picks from the quiz's recommendations: its first episode, straight from the quiz,
// with the price cap of a first episode. A reader whose restored progress has episodes lands on home instead.
#pragma once

#include "core/Task.h"
#include "novel/Later.h"
#include "services/catalogue/Story.h"

class EpisodeStarter;
class PlayerSession;
class StoriesStateService;
namespace novel {
class Navigator;
}

class OnboardingStory : public QObject {
    Q_OBJECT
public:
    // Made before the engine; the services are used only once a story is picked.
    OnboardingStory(PlayerSession& session, novel::Later<StoriesStateService> stories,
                    novel::Later<EpisodeStarter> starter, novel::Later<novel::Navigator> navigator);

    // Takes the story from the live catalogue, and has the loading screen show it.
    void SetStory(int storyId);
    Task<> LoadStory();

private:
    PlayerSession& _session;
    novel::Later<StoriesStateService> _stories;
    novel::Later<EpisodeStarter> _starter;
    novel::Later<novel::Navigator> _navigator;
    Story _story;
};
