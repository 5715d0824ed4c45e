/*
 * Builds the short lines of a story tile from the story's data, the player's progress and the
 * current language. Both episode lists come from ListEpisodes and differ only in the test they
 * hand it, and ReleaseDate adds a fallback to AnnouncedDate.
 */
#include "screens/shared/tile/StoryTexts.h"

#include "core/Text.h"
#include "screens/shared/Translate.h"
#include "services/foundation/TimeFormatter.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

QString ListEpisodes(const Story& story, bool (*isListed)(const StoryPart&)) {
    QList<int> ids;
    for (const EpisodePtr& episode : story.episodes) {
        if (isListed(*episode)) ids.append(episode->id);
    }
    // The lines below take the first id as the lowest and the last as the highest, which holds
    // only after sorting.
    std::ranges::sort(ids);

    const QString label = Translate(ids.size() > 1 ? "Auto/new_episodes" : "Auto/new_episode") + ' ';
    // With nothing listed the singular label still comes back with its trailing space, so the
    // result is never empty.
    if (ids.isEmpty()) return label;
    if (ids.size() == 1) return label + ToText(ids.first());
    return label + Format(ids.size() == 2 ? "{0},{1}" : "{0}-{1}", ids.first(), ids.last());
}

}  // namespace

QString StoryTexts::GenreName(Genre genre) {
    return Translate("Genres/" + EnumName(genre));
}

QString StoryTexts::Genres(const Story& story) {
    QStringList names;
    // mid gives what there is when the list is shorter, so a single genre yields one name and no
    // separator.
    for (const Genre genre : story.sorting.genres.mid(0, 2)) names.append(GenreName(genre));
    return names.join(" · ");
}

QString StoryTexts::Progress(const Story& story) {
    const EpisodePtr episode = StoriesStateExtensions::GetLastOpenedEpisodeInStory(story);
    if (!episode) return {};
    // Episode 3 of 12 playable ones reads "Ep. 3 / 12 Ep.", with the colour on the part up to the
    // slash.
    return Format("<color #EB91D2>Ep. {0} /</color> {1} Ep.", episode->id, story.PlayableEpisodeCount());
}

QString StoryTexts::NewEpisodes(const Story& story) {
    // An episode that is flagged new but still to come is left to UpcomingEpisodes, so it isn't
    // listed twice.
    return ListEpisodes(story, [](const StoryPart& episode) { return episode.isNewEpisode && !episode.isComingSoon; });
}

QString StoryTexts::UpcomingEpisodes(const Story& story) {
    return ListEpisodes(story, [](const StoryPart& episode) { return episode.isComingSoon; });
}

QString StoryTexts::AnnouncedDate(const Story& story) {
    // The story's own date goes before those of its episodes, of which the first dated one in list
    // order is taken.
    if (story.hasComingSoonDate) return TimeFormatter::FormatShortMonthDay(story.Month, story.Day);
    for (const EpisodePtr& episode : story.episodes) {
        if (episode->hasComingSoonDate) return TimeFormatter::FormatShortMonthDay(episode->Month, episode->Day);
    }
    return {};
}

QString StoryTexts::ReleaseDate(const Story& story) {
    const QString date = AnnouncedDate(story);
    return date.isEmpty() ? Translate("Auto/upcoming") : date;
}
