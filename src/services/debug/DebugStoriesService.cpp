#include "services/debug/DebugStoriesService.h"

#include "novel/Engine.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/player/PlayerState.h"

DebugStoriesService::DebugStoriesService(novel::Engine& engine, const StoriesStateService& stories,
                                         bool bAutoSetCurrentStory)
    : _stories(stories) {
    if (bAutoSetCurrentStory) engine.WhenInitialized(this, [this] { GetCurrentStory(-1); });
}

Story DebugStoriesService::GetCurrentStory(int storyId) {
    if (storyId == -1) storyId = PlayerState::CurrentLoadedBook();
    const auto found = std::ranges::find(Stories(), storyId, &Story::id);
    return StoryAt(found == Stories().end() ? 0 : int(found - Stories().begin()));
}

Story DebugStoriesService::GetPrevStory() {
    const int index = _currentStoryIndex - 1;
    return StoryAt(index < 0 ? int(Stories().size()) - 1 : index);
}

Story DebugStoriesService::GetNextStory() {
    const int index = _currentStoryIndex + 1;
    return StoryAt(index >= Stories().size() ? 0 : index);
}

const QList<Story>& DebugStoriesService::Stories() const {
    return _stories.Configuration().stories;
}

// An empty catalogue leaves the default story.
Story DebugStoriesService::StoryAt(int index) {
    _currentStoryIndex = index;
    _currentStory = Stories().value(index);
    return _currentStory;
}
