/*
 * Searches the catalogue's lists in their stored order and gives trope groups a title to show.
 */
#include "services/catalogue/StoriesStateConfiguration.h"

#include "device/Device.h"
#include "services/foundation/StringExtensions.h"

QString TropeGroup::Title() const {
    const QString translated = device::Current().terms.Translate("Tropes/" + titleAlias);
    return translated.isEmpty() ? StringExtensions::SpaceWords(titleAlias) : translated;
}

Story StoriesStateConfiguration::FindStory(int storyId) const {
    const auto found = std::ranges::find(stories, storyId, &Story::id);
    return found == stories.end() ? Story() : *found;
}

std::pair<Story, EpisodePtr> StoriesStateConfiguration::FindEpisode(
    const std::function<bool(const StoryPart&)>& matches) const {
    for (const Story& story : stories) {
        for (const EpisodePtr& episode : story.episodes) {
            // The predicate gets a dereferenced episode, so the lists must hold no null;
            // StoriesStateService takes nulls out when it validates the catalogue.
            if (matches(*episode)) return {story, episode};
        }
    }
    return {};
}
