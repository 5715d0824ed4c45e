// What the story tiles and the loading screen need from the screens above them. Each is implemented by one of those
// screens and found through the navigator, which also shows and hides it.
#pragma once

#include "screens/currency/CurrencyLinks.h"
#include "services/catalogue/Story.h"

struct IHomeScreen {
    virtual ~IHomeScreen() = default;
    // Selects the story and opens its episode screen.
    virtual void SelectStory(int storyId) = 0;
    // The next arrival at home opens this episode's screen.
    virtual void BackFromNovelQuitPopup(const Story& story, const EpisodePtr& episode) = 0;
};

// The way out of an episode.
struct IExitPopup {
    virtual ~IExitPopup() = default;
};

struct IFinalStoryUI : IEndScreen {
    // How the events name the ending last shown; empty before the first.
    virtual QString ScreenType() const = 0;
};
