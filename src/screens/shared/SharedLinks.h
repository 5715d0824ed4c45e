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

// Another player's public profile, opened over the screen that names the player: a comment's author, a follower, a
// row of the boards.
struct IPublicProfileUI {
    virtual ~IPublicProfileUI() = default;
    // Shows the screen at once and loads the player's profile; a private or missing one closes it with a toast.
    virtual void Show(const QString& playerId) = 0;
};
