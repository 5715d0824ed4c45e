/*
 * Fetches the charts one after another, keeps those that arrive, and shows the stories of the
 * chosen period, cut to the number of places the block was built with. A chart that failed stays
 * empty and is asked for again by a retry or by switching to its tab.
 */
#include "screens/home/discover/TopChartsView.h"

#include "core/Log.h"
#include "core/Text.h"
#include "services/catalogue/StoriesStateService.h"

void TopChartsView::Init(const StoryRules::Stories& built) {
    _places = built.size();
    _unchanged.clear();
    for (int place = 0; place < _places; ++place) _unchanged[place] = built[place]->id;
    _currentPeriod = Week;
    RefreshItems();
    ValidateCharts();
}

void TopChartsView::ShowPeriod(Period period) {
    // A value outside the enum falls back to the week, which keeps the index into the three charts
    // in range.
    if (period != Month && period != AllTime) period = Week;
    if (std::exchange(_currentPeriod, period) == period) return;
    RefreshItems();
    if (Failed()) ValidateCharts();
}

Task<> TopChartsView::ValidateCharts() {
    constexpr std::array requested = {TopChartsPeriod::Weekly, TopChartsPeriod::Monthly, TopChartsPeriod::AllTime};
    const auto fetching = _fetching.TryEnter();
    if (!fetching) co_return;
    for (const Period period : {Week, Month, AllTime}) {
        if (_charts[period]) continue;
        try {
            _charts[period] = co_await _source.GetTopCharts(requested[period], kLimit);
        } catch (const std::exception& error) {
            Log::Warning(Format("A top chart could not be fetched: {0}", error));
        }
        // A chart for another tab is only stored; ShowPeriod picks it up when that tab is chosen.
        if (period == _currentPeriod) RefreshItems();
    }
}

void TopChartsView::RefreshItems() {
    const auto chart = _charts[_currentPeriod].value_or(QList<TopChartsNovelData>());
    const auto stories = StoryRules::OfChart(_stories.Configuration(), chart).mid(0, _places);
    for (int place = 0; place < stories.size(); ++place) {
        // If the block was built with stories 10, 20, 30 and a tab shows 10, 30, 20, only the
        // first place remains, and going back to the week does not restore the others. A missing
        // chart gives no stories and so removes nothing.
        if (_unchanged.value(place) != stories[place]->id) _unchanged.remove(place);
    }
    _items.Set(stories);
    emit changed();
}
