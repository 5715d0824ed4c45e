// Which stories the lists of the home screen show, and in which order. The results point into the catalogue.
#pragma once

#include "services/catalogue/StoriesStateConfiguration.h"
#include "services/catalogue/TopCharts.h"

namespace StoryRules {

using Stories = QList<const Story*>;

// Before the placement order. Only MostPopular reads the chart, and throws when it names a story twice. Neither it
// nor Recommended has a story still to come.
Stories GetStoriesByBlockType(const StoriesStateConfiguration& catalogue, SortingBlockType type,
                              const QList<TopChartsNovelData>& weeklyChart = {});
// By the position that each story asks for in that block, 0 without one; equals keep their order.
Stories InPlacementOrder(Stories stories, SortingBlockType type);

// In the order of the rows, without those that name no story of the catalogue or one still to come.
Stories OfChart(const StoriesStateConfiguration& catalogue, const QList<TopChartsNovelData>& chart);
Stories OfGenre(const StoriesStateConfiguration& catalogue, Genre genre);
Stories OfTrope(const StoriesStateConfiguration& catalogue, Trope trope);

}  // namespace StoryRules
