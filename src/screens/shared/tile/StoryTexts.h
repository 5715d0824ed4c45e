// The short texts that describe a story in a list, in the current language.
#pragma once

#include "services/catalogue/Story.h"

namespace StoryTexts {

QString GenreName(Genre genre);
// The first two genres.
QString Genres(const Story& story);
// Markup. Empty for a story without episodes.
QString Progress(const Story& story);
// "New episodes 5,6", or "5-9" from three on.
QString NewEpisodes(const Story& story);
QString UpcomingEpisodes(const Story& story);
// The announced date of the story or of an episode, as "Mar 21"; empty without one.
QString AnnouncedDate(const Story& story);
// That date, or "Upcoming".
QString ReleaseDate(const Story& story);

}  // namespace StoryTexts
