// Where in its story the episode that has just ended stands.
#pragma once

#include "services/catalogue/Story.h"

struct EpisodeEnd {
    // That of the current story and episode. What the catalogue lacks is logged, and left empty.
    static EpisodeEnd Current();

    // As analytics name it.
    QString Type() const;
    // Null after the last available episode.
    EpisodePtr Next() const { return lastAvailable ? nullptr : story.FindEpisode(episodeId + 1); }

    int storyId = 0;
    int episodeId = 0;
    Story story;
    EpisodePtr episode;
    bool lastAvailable = false;
    bool storyComplete = false;
};
