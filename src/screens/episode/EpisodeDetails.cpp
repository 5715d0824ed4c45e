/*
 * Gathers the texts and button flags of the episode screen into one value that can be compared.
 * Texts that do not apply to the story stay empty, and the flags combine catalogue data with what
 * the player has unlocked and played.
 */
#include "screens/episode/EpisodeDetails.h"

#include "core/Text.h"
#include "screens/shared/Translate.h"
#include "screens/shared/tile/StoryTexts.h"
#include "services/catalogue/TropeLocalization.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

// The order matters: a story of one episode is named as such even when it is still to come.
// Otherwise episode 3 of 12 gives "Ep 3/12 | " and the translated progress.
QString PlaceInStory(const Story& story, const StoryPart& episode) {
    if (story.isOneEpisode) return Translate("Auto/one_chapter_story");
    if (story.isComingSoon) return Translate("Auto/coming_soon");
    return Format("Ep {0}/{1} | {2}", episode.id, story.PlayableEpisodeCount(),
                  Translate("Auto/" + EnumName(story.progress).toLower()));
}

}  // namespace

EpisodeDetails EpisodeDetails::Of(const Story& story, const StoryPart& episode, bool hasInsightsScreen) {
    EpisodeDetails details;
    if (!story.isOneEpisode) details.storyName = story.title;
    details.episodeName = episode.Title();
    details.description = episode.Description();
    details.storyNum = PlaceInStory(story, episode);
    details.storyTime = Format("{0} min", episode.time);
    if (story.isAlternativeNovel) details.goalText = story.alternativeNovelData.GoalIncompleteText();
    if (story.isComingSoon) details.releaseDate = StoryTexts::AnnouncedDate(story);
    for (const Genre genre : story.sorting.genres) details.genres.append(StoryTexts::GenreName(genre));
    for (const Trope trope : story.sorting.tropes) details.tropes.append(TropeLocalization::GetTitle(trope));

    // True only for the first episode of an alternative story whose chapter 1 is still locked;
    // later episodes are not held back by this.
    const bool unopened = story.isAlternativeNovel && episode.id == 1 && !PlayerState::IsChapterUnlocked(story.id, 1);
    const bool played = PlayerState::GetPlayedStoriesHistory().contains(story.id);
    details.comingSoon = story.isComingSoon;
    // All three conditions must hold, so a story in the played history still offers no restart
    // while it is marked as coming soon.
    details.canRestart = !story.isComingSoon && !unopened && played;
    details.hasStats = story.HasStats();
    details.hasDisclaimer = story.isDisclaimerEnabled;
    details.hasInsights = story.hasInsights && hasInsightsScreen;
    // Needs both that an alternative exists and that it is available for this story.
    details.hasAlternativeStory = StoriesStateExtensions::HasAlternativeStory(story.id) &&
                                  StoriesStateExtensions::AlternativeStoryAvailable(story);
    return details;
}
