// The story catalogue: every story that the game offers, and what the category pages list. Read-only while the game
// runs.
#pragma once

#include "services/catalogue/Story.h"

struct TropeGroup {
    QString titleAlias;
    QString icon;
    QList<Trope> tropes;
    JSON_MEMBERS(titleAlias, icon, tropes)

    // Without a translation, the alias with its words set apart.
    QString Title() const;
};

template <>
struct JsonCodec<QList<TropeGroup>> : ForgivingListCodec<QList<TropeGroup>> {};

struct StoriesStateConfiguration {
    static constexpr auto kName = "StoriesStateConfiguration";

    QList<Story> stories;
    QList<Genre> genres;
    QList<Trope> categoryTropes;
    QList<TropeGroup> tropeGroups;
    JSON_MEMBERS(stories, genres, categoryTropes, tropeGroups)

    // The default story when there is none with that id.
    Story FindStory(int storyId) const;
    // The first episode that matches, and its story; the default story and null when there is none.
    std::pair<Story, EpisodePtr> FindEpisode(const std::function<bool(const StoryPart&)>& matches) const;
};
