// Questions about the catalogue that depend on the player's progress. "None" is the default story, with id 0.
#pragma once

#include "core/Task.h"
#include "services/catalogue/StoriesStateConfiguration.h"

namespace StoriesStateExtensions {

const StoriesStateConfiguration& Catalogue();

// The story with that id. For -1 the one played last, or the lead story when the catalogue has no such story.
Story GetCurrentStory(int storyId = -1);
// The episode to open: the one after the last finished, as far as the playable ones go. Null for a story without
// episodes.
EpisodePtr GetLastOpenedEpisodeInStory(const Story& story);
// The episode after the last finished one, as far as the first `reachable` episodes go.
EpisodePtr EpisodeAfterLastFinished(const Story& story, int reachable);
// The id of the last episode, in the story's order, that the player finished; 0 when none is.
int GetLastFinishedEpisodeId(const Story& story);

Story GetAlternativeStory(int storyId);
bool HasAlternativeStory(int storyId);
// False only for an alternative story whose main story has not been read far enough.
bool AlternativeStoryAvailable(const Story& story);

// In keys. Every story is free at present.
int OpenStoryPrice(const Story& story);

// Playable stories other than the current one, in random order, those that share a genre with it first. While a
// tester fixes the recommendations, slot i holds the story chosen for it (the default story for an unknown id).
QList<Story> GetRecommendedStories(int novelsCount);

// Resumes the episode with that script, without its episode screen, when it has a slot and is unfinished.
// Ends once the launch has begun.
Task<> LoadEpisode(const QString& scriptName);

}  // namespace StoriesStateExtensions
