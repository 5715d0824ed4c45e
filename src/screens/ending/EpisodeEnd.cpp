/*
 * Builds a snapshot of the episode the player state holds as loaded, and derives from it the end
 * type that the end screen reports.
 */
#include "screens/ending/EpisodeEnd.h"

#include "core/Log.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

EpisodeEnd EpisodeEnd::Current() {
    EpisodeEnd end;
    end.storyId = PlayerState::CurrentLoadedBook();
    end.episodeId = PlayerState::CurrentLoadedBookPart();
    end.story = StoriesStateExtensions::Catalogue().FindStory(end.storyId);
    end.episode = end.story.FindEpisode(end.episodeId);
    if (!end.episode) {
        Log::Warning(Format("The catalogue has no episode {0} of story {1}.", end.episodeId, end.storyId));
        return end;
    }
    // With 5 playable episodes, only the one at index 4 counts as last. A story can be complete
    // only when this is true.
    end.lastAvailable = end.episode == end.story.episodes.value(end.story.PlayableEpisodeCount() - 1);
    end.storyComplete = end.lastAvailable && end.story.progress == StoryProgress::Released;
    return end;
}

QString EpisodeEnd::Type() const {
    if (storyComplete) return "story_complete";
    return lastAvailable ? "ep_complete_in_progress" : "ep_complete";
}
