/*
 * Answers its questions from two sources, the catalogue's configuration and the finished flags
 * behind `PlayerState`, and keeps no state of its own, so an answer is worked out again at each
 * call. The episode to open is found in steps: the finished flags give an id, the id serves as an
 * index, and the index is held within the reachable episodes. An alternative story names its main
 * story through `mainNovelId`, so the way back from the main story is a search through the
 * catalogue.
 */
#include "services/player/StoriesStateExtensions.h"

#include <QRandomGenerator>

#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/CheatOverrides.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/PlayerState.h"

namespace StoriesStateExtensions {

const StoriesStateConfiguration& Catalogue() {
    return novel::Get<StoriesStateService>().Configuration();
}

Story GetCurrentStory(int storyId) {
    constexpr int kLeadStoryId = 2;
    if (storyId != -1) return Catalogue().FindStory(storyId);
    const Story current = Catalogue().FindStory(PlayerState::CurrentLoadedBook());
    // Id 0 marks a failed lookup, and only then does the lead story step in. An explicit id has no
    // such fallback: an unknown one comes back as the default story.
    return current.id != 0 ? current : Catalogue().FindStory(kLeadStoryId);
}

EpisodePtr GetLastOpenedEpisodeInStory(const Story& story) {
    return EpisodeAfterLastFinished(story, story.PlayableEpisodeCount());
}

EpisodePtr EpisodeAfterLastFinished(const Story& story, int reachable) {
    // Ids count from 1, so the last finished id is the index of the episode after it.
    const int index = std::min(GetLastFinishedEpisodeId(story), reachable - 1);
    // With 5 reachable episodes and the fifth finished, min(5, 4) gives index 4, so the fifth is
    // offered again. With none reachable the -1 is raised to 0, and `value` answers an empty list
    // with null where indexing would fail.
    return story.episodes.value(std::max(index, 0));
}

int GetLastFinishedEpisodeId(const Story& story) {
    int lastFinished = 0;
    for (const EpisodePtr& episode : story.episodes) {
        // The loop runs to the end, so a gap does not stop it: with episodes 1 and 3 finished the
        // answer is 3.
        if (PlayerState::GetBookPartFinished(story.id, episode->id)) lastFinished = episode->id;
    }
    return lastFinished;
}

Story GetAlternativeStory(int storyId) {
    for (const Story& story : Catalogue().stories) {
        if (story.isAlternativeNovel && story.alternativeNovelData.mainNovelId == storyId) return story;
    }
    return {};
}

bool HasAlternativeStory(int storyId) {
    return GetAlternativeStory(storyId).id != 0;
}

bool AlternativeStoryAvailable(const Story& story) {
    const AlternativeNovelData& goal = story.alternativeNovelData;
    return !story.isAlternativeNovel || PlayerState::GetBookPartFinished(goal.mainNovelId, goal.completeEpisodesGoal);
}

int OpenStoryPrice(const Story&) {
    return 0;
}

QList<Story> GetRecommendedStories(int novelsCount) {
    if (const CheatOverrides cheats = CheatOverrides::Current(); cheats.TestRecommendationsEnabled()) {
        QList<Story> fixed;
        // One entry for each slot, unfiltered: the current story, a repeated one or the default
        // story may be among them.
        for (int slot = 0; slot < novelsCount; ++slot) fixed << Catalogue().FindStory(cheats.GetRecommendedNovel(slot));
        return fixed;
    }
    const Story current = GetCurrentStory();
    const auto isCurrentGenre = [&](Genre genre) { return current.sorting.genres.contains(genre); };
    QList<Story> alike;
    QList<Story> others;
    for (const Story& story : Catalogue().stories) {
        if (story.id == current.id || story.isComingSoon) continue;
        (std::ranges::any_of(story.sorting.genres, isCurrentGenre) ? alike : others) << story;
    }
    std::shuffle(alike.begin(), alike.end(), *QRandomGenerator::global());
    std::shuffle(others.begin(), others.end(), *QRandomGenerator::global());
    // Each group was shuffled on its own, so joining them keeps the shared genres in front: with 2
    // alike and 5 others, a count of 3 takes both alike and one other. `mid` reads -1 as "the rest
    // of the list", hence the lower bound of 0.
    return (alike + others).mid(0, std::max(novelsCount, 0));
}

Task<> LoadEpisode(const QString& scriptName) {
    return novel::Get<EpisodeStarter>().OpenDirectlyAsync(scriptName);
}

}  // namespace StoriesStateExtensions
