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
    if (_groups.isEmpty()) BuildAllTropes();
    _allTropesOpen = true;
    emit pagesChanged();
}

void TropeNavigationUI::HideAllTropes() {
    _allTropesOpen = false;
    emit pagesChanged();
}

void TropeNavigationUI::BuildAllTropes() {
    _groups.clear();
    for (const TropeGroup& group : _stories.Configuration().tropeGroups) {
        QVariantList tropes;
        for (const Trope trope : group.tropes) {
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
    _selectedStories.Set(StoryRules::OfTrope(_stories.Configuration(), trope));
    _selectedTropeOpen = true;
    emit titleChanged();
    emit pagesChanged();

    const QString title = TropeLocalization::GetAnalyticsTitle(trope);
    TitleAnalytics::SendEvent(CategoryChoiceEvent, 0, {{TropeProp, title}, {AxisProp, "trope"}, {FromProp, from}});
    TitleAnalytics::SendEvent(TropeCollectionShownEvent, 0, {{TropeProp, title}, {FromProp, from}});
}

void TropeNavigationUI::BackToAllTropes() {
    if (_selectedTropeSource == kFromEpisodeScreen) {
        ResetToDiscovery();
        emit OnBackToEpisodeScreen();
    } else {
        _selectedTropeOpen = false;
        emit pagesChanged();
    }
}

void TropeNavigationUI::ResetToDiscovery() {
    _allTropesOpen = false;
    _selectedTropeOpen = false;
    emit pagesChanged();
}

QString TropeNavigationUI::SelectedTropeTitle() const {
    return _selectedTrope ? TropeLocalization::GetTitle(*_selectedTrope) : QString();
}

void TropeNavigationUI::RefreshLocalization() {
    if (!_groups.isEmpty()) BuildAllTropes();
    emit titleChanged();
}
