// What story tiles and the episode screen need from the screens that are built on them. Each is found among the
// managed UIs.
#pragma once

#include "novel/uis/UIManager.h"
#include "services/catalogue/Story.h"

class TitleStartStoryButton;

struct IMainMenuUI {
    virtual ~IMainMenuUI() = default;
    // Selects the story and opens its episode screen.
    virtual void SelectStory(int storyId) = 0;
    virtual void SelectGenre(Genre genre) = 0;
    virtual void SelectTrope(Trope trope) = 0;
    virtual void TryShowNotEnoughPopup(bool force) = 0;
    // The next arrival at home opens this episode's screen.
    virtual void BackFromNovelQuitPopup(const Story& story, const EpisodePtr& episode) = 0;
    // The managed UI's.
    virtual void Hide() = 0;
};

// The home scene's navigation bar, which comes back when the episode screen closes. Its `Show` is the managed UI's.
struct INavigationBar {
    virtual ~INavigationBar() = default;
    virtual void Show() = 0;
};

// The way out of an episode. Its `Hide` is the managed UI's.
struct IExitPopup {
    virtual ~IExitPopup() = default;
    virtual void Hide() = 0;
};

struct IFinalStoryUI {
    virtual ~IFinalStoryUI() = default;
    virtual QString ScreenType() const = 0;
};

struct IInsightsUI {
    virtual ~IInsightsUI() = default;
    // Shows the insights that are configured for the story.
    virtual void ShowInsightsOf(int storyId) = 0;
    // The episode screen's play button, for this screen to show as well.
    virtual void ProcessStartButton(TitleStartStoryButton* button) = 0;
};

// Whether the game has a UI of that class or interface, and it is visible.
template <class T>
bool IsShowing() {
    const auto* ui = dynamic_cast<const novel::ManagedUI*>(novel::FindUI<T>());
    return ui && ui->Visible();
}
