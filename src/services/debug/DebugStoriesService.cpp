/*
 * Keeps a position in the catalogue and the story found there. Looking up by id, stepping back and
 * stepping forward all end in StoryAt, which updates the index and the story together, so that the
 * next step starts from the story last given.
 */
#include "services/debug/DebugStoriesService.h"

#include "novel/Engine.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/debug/WrapIndex.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

DebugStoriesService::DebugStoriesService(novel::Engine& engine, const StoriesStateService& stories,
                                         bool bAutoSetCurrentStory)
    : _stories(stories) {
    if (bAutoSetCurrentStory) engine.WhenInitialized(this, [this] { GetCurrentStory(-1); });
}

Story DebugStoriesService::GetCurrentStory(int storyId) {
    if (storyId == -1) storyId = PlayerState::CurrentLoadedBook();
    const auto found = std::ranges::find(Stories(), storyId, &Story::id);
    // An id that is not found becomes index 0, so the position moves to the first story too.
    return StoryAt(found == Stories().end() ? 0 : int(found - Stories().begin()));
}

Story DebugStoriesService::GetPrevStory() {
    return StoryAt(WrapIndex(_currentStoryIndex - 1, Stories().size()));
}

Story DebugStoriesService::GetNextStory() {
    // From the starting index of -1 this gives 0, the first story.
    return StoryAt(WrapIndex(_currentStoryIndex + 1, Stories().size()));
}

EpisodePtr DebugStoriesService::GetLastOpenedEpisodeInStory(const Story& story) {
    // The full episode count is passed as the limit, so no episode of the story is held back.
    return StoriesStateExtensions::EpisodeAfterLastFinished(story, int(story.episodes.size()));
}

const QList<Story>& DebugStoriesService::Stories() const {
    return _stories.Configuration().stories;
}

// An empty catalogue leaves the default story.
Story DebugStoriesService::StoryAt(int index) {
    _currentStoryIndex = index;
    // QList::value gives a default-made story for an index outside the list, where the index
    // operator would require a valid one.
    _currentStory = Stories().value(index);
    return _currentStory;
}
