/*
 * Runs two sliding pages: the list of tropes by group, built at its first opening and then kept,
 * and the stories of one trope, filled anew at each selection. The source a trope was opened from
 * is stored with it, because going back depends on it: either the trope's page slides off, or both
 * pages close at once and the episode screen is signalled. A change of terms rebuilds the list
 * only if it has been built before.
 */
#include "screens/home/categories/TropeNavigationUI.h"

#include "core/Markup.h"
#include "core/Text.h"
#include "device/Device.h"
#include "screens/home/StoryRules.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/catalogue/TropeLocalization.h"

using namespace CommonEventsData;

namespace {

constexpr auto kCountColor = "#6E6B8A";

// Slides the page in or out; a page at rest stands where its state puts it.
void Slide(ui::HorizontalSwipeContainer& page, ui::HorizontalSwipeContainer::State state) {
    page.SetActiveFlow(true);
    page.RecalculateLayout();
    page.SetState(state);
}

// SetStateImmediate lays the page out again itself.
void Close(ui::HorizontalSwipeContainer& page) {
    page.SetActiveFlow(true);
    page.SetStateImmediate(ui::HorizontalSwipeContainer::Right);
}

// The title is escaped because it goes into a string with a colour tag of its own; an unescaped
// angle bracket in it could be read as markup.
QVariantMap Describe(Trope trope, qsizetype stories) {
    const QString title = EscapeMarkup(TropeLocalization::GetTitle(trope));
    return {{"trope", int(trope)},
            {"name", EnumName(trope)},
            {"markup", Format("{0}<color={1}> · {2}</color>", title, kCountColor, stories)}};
}

}  // namespace

TropeNavigationUI::TropeNavigationUI(StoriesStateService& stories, StoryTiles& tiles)
    : _stories(stories), _selectedStories(SortingBlockType::Trops, tiles) {
    connect(&device::Current().terms, &device::Terms::OnChanged, this, &TropeNavigationUI::RefreshLocalization);
}

void TropeNavigationUI::ShowAllTropes() {
    // An empty list stands for one not built yet, so a build that found no trope with stories is
    // tried again at the next opening.
    if (_groups.isEmpty()) BuildAllTropes();
    Slide(_allTropesSwipe, ui::HorizontalSwipeContainer::Left);
}

void TropeNavigationUI::HideAllTropes() {
    Slide(_allTropesSwipe, ui::HorizontalSwipeContainer::Right);
}

void TropeNavigationUI::BuildAllTropes() {
    _groups.clear();
    for (const TropeGroup& group : _stories.Configuration().tropeGroups) {
        QVariantList tropes;
        for (const Trope trope : group.tropes) {
            // The counts are taken from the configuration at the time of the build, and later
            // openings show the same ones.
            const qsizetype stories = StoryRules::OfTrope(_stories.Configuration(), trope).size();
            if (stories > 0) tropes << Describe(trope, stories);
        }
        if (!tropes.isEmpty()) _groups << QVariantMap{{"title", group.icon + ' ' + group.Title()}, {"tropes", tropes}};
    }
    emit groupsChanged();
}

void TropeNavigationUI::ShowSelectedTrope(Trope trope, const QString& from) {
    _selectedTrope = trope;
    _selectedTropeSource = from;
    // The list and the title are replaced before the slide starts, so the page does not come in
    // with the previous trope.
    _selectedStories.Set(StoryRules::OfTrope(_stories.Configuration(), trope));
    emit titleChanged();
    Slide(_selectedTropeSwipe, ui::HorizontalSwipeContainer::Left);

    const QString title = TropeLocalization::GetAnalyticsTitle(trope);
    TitleAnalytics::SendEvent(CategoryChoiceEvent, 0, {{TropeProp, title}, {AxisProp, "trope"}, {FromProp, from}});
    TitleAnalytics::SendEvent(TropeCollectionShownEvent, 0, {{TropeProp, title}, {FromProp, from}});
}

void TropeNavigationUI::BackToAllTropes() {
    if (_selectedTropeSource == kFromEpisodeScreen) {
        // Both pages are closed before the signal goes out, so a directly connected slot already
        // finds them shut.
        ResetToDiscovery();
        emit OnBackToEpisodeScreen();
    } else {
        Slide(_selectedTropeSwipe, ui::HorizontalSwipeContainer::Right);
    }
}

void TropeNavigationUI::ResetToDiscovery() {
    Close(_allTropesSwipe);
    Close(_selectedTropeSwipe);
}

QString TropeNavigationUI::SelectedTropeTitle() const {
    // Closing the page does not clear the selection, so the title stays readable while the page
    // slides out.
    return _selectedTrope ? TropeLocalization::GetTitle(*_selectedTrope) : QString();
}

void TropeNavigationUI::RefreshLocalization() {
    // The groups hold finished texts and have to be built again, while the title is looked up at
    // each read and needs only the signal.
    if (!_groups.isEmpty()) BuildAllTropes();
    emit titleChanged();
}
