/*
 * Fills one grid from whichever rail is active, tropes or genres. The player's taps and the
 * requests of other screens meet in OnGenrePressed and OnTropePressed, which set the index, the
 * heart and the grid before they announce the selection. An index refers to the catalogue's list
 * for the current mode, so the mode has to be set before an entry is chosen.
 */
#include "screens/home/categories/MainMenuCategoriesUI.h"

#include "core/Clock.h"
#include "device/Device.h"
#include "screens/home/StoryRules.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/catalogue/TropeLocalization.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

namespace {

constexpr double kOnboardingWaitSeconds = 5;

}

MainMenuCategoriesUI::MainMenuCategoriesUI(StoriesStateService& stories, StoryTiles& tiles)
    : _stories(stories), _tropeNavigation(stories, tiles), _grid(SortingBlockType::Genre, tiles) {
    // The titles are translated anew on each read, so announcing the rail is enough to show them
    // in the new language.
    connect(&device::Current().terms, &device::Terms::OnChanged, this, &MainMenuCategoriesUI::railChanged);
}

Task<> MainMenuCategoriesUI::StartAsync() {
    // A single wait of five seconds; it does not check again whether the onboarding has closed.
    if (!PlayerState::Session().OnboardingClosed()) co_await Delay(kOnboardingWaitSeconds);
    SetMode(true);
}

QStringList MainMenuCategoriesUI::Categories() const {
    QStringList titles;
    if (_tropesMode) {
        for (const Trope trope : _stories.Configuration().categoryTropes) titles << TropeLocalization::GetTitle(trope);
    } else {
        for (const Genre genre : _stories.Configuration().genres) {
            titles << device::Current().terms.Translate("Genres/" + EnumName(genre));
        }
    }
    return titles;
}

void MainMenuCategoriesUI::SelectMode(bool tropes) {
    SetMode(tropes);
    TitleAnalytics::SendEvent(CategoryChoiceEvent, 0, {{AxisProp, tropes ? "trope" : "genre"}});
}

void MainMenuCategoriesUI::SelectCategory(int index) {
    if (_tropesMode) {
        // An index outside the list gives a default-constructed trope instead of reading past the
        // end.
        const Trope trope = _stories.Configuration().categoryTropes.value(index);
        OnTropePressed(trope);
        TitleAnalytics::SendEvent(
            CategoryChoiceEvent, 0,
            {{AxisProp, "trope"}, {TropeProp, TropeLocalization::GetAnalyticsTitle(trope)}, {FromProp, "trope"}});
    } else {
        OnGenrePressed(_stories.Configuration().genres.value(index));
        TitleAnalytics::SendEvent(CategoryChoiceEvent, 0, {{AxisProp, "genre"}});
    }
}

void MainMenuCategoriesUI::ShowSelectedGenre(Genre genre) {
    ResetNavigation();  // a trope page left open would cover the genre
    // SetMode selects the first genre, so the wanted one has to be pressed after it.
    SetMode(false);
    OnGenrePressed(genre);
}

void MainMenuCategoriesUI::SetMode(bool tropes) {
    _tropesMode = tropes;
    emit railChanged();
    const StoriesStateConfiguration& catalogue = _stories.Configuration();
    // With an empty list nothing is pressed, and the grid and index keep their former values.
    if (tropes && !catalogue.categoryTropes.isEmpty()) OnTropePressed(catalogue.categoryTropes.first());
    if (!tropes && !catalogue.genres.isEmpty()) OnGenrePressed(catalogue.genres.first());
}

void MainMenuCategoriesUI::OnGenrePressed(Genre genre) {
    // A genre that is not on the rail gives -1: no button is marked, but its stories are still
    // shown.
    _selectedIndex = int(_stories.Configuration().genres.indexOf(genre));
    _showsHeart = genre == Genre::Horror;
    _grid.Set(StoryRules::OfGenre(_stories.Configuration(), genre));
    emit selectionChanged();
}

void MainMenuCategoriesUI::OnTropePressed(Trope trope) {
    _selectedIndex = int(_stories.Configuration().categoryTropes.indexOf(trope));
    // Clears the heart that the Horror genre may have left on.
    _showsHeart = false;
    _grid.Set(StoryRules::OfTrope(_stories.Configuration(), trope));
    emit selectionChanged();
}
