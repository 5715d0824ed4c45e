// Steps through the story catalogue for one section of the debug console, wrapping at both ends. With the automatic
// current story it starts on the story played last, once the engine is initialised; otherwise on none, so that the
// first step forward shows the first story and the first step back the last.
#pragma once

#include <QObject>

#include "services/catalogue/Story.h"

class StoriesStateService;
namespace novel {
class Engine;
}

class DebugStoriesService : public QObject {
    Q_OBJECT
public:
    DebugStoriesService(novel::Engine& engine, const StoriesStateService& stories, bool bAutoSetCurrentStory);

    // -1 stands for the story played last. A story that the catalogue lacks gives its first story.
    Story GetCurrentStory(int storyId);
    Story GetPrevStory();
    Story GetNextStory();
    Story CurrentStory() const { return _currentStory; }
    // The episode after the last finished one, or the last episode: unlike the episode to open of the catalogue, a
    // tester reaches those still to come too. Null for a story without episodes.
    static EpisodePtr GetLastOpenedEpisodeInStory(const Story& story);

private:
    const QList<Story>& Stories() const;
    Story StoryAt(int index);

    const StoriesStateService& _stories;
    Story _currentStory;
    int _currentStoryIndex = -1;
};
