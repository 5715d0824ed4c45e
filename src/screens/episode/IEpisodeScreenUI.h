// What the home screen asks of the episode screen. It is apart from the screen, so that a change to the screen does not
// rebuild home; the navigator finds the screen by it, and shows, hides and asks after it.
#pragma once

#include "screens/currency/CurrencyLinks.h"
#include "services/catalogue/Story.h"

struct IEpisodeScreenUI : IEpisodeScreen {
    // The play button follows once this episode's slot has been checked. Nothing happens for a null episode.
    virtual void InitAndShow(const Story& story, const EpisodePtr& episode) = 0;
    // For a change of the home screen's selection, before the screen is opened.
    virtual void PreloadCover(const QString& coverAlias, const Story& story, const EpisodePtr& episode) = 0;
};
