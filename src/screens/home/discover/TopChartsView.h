// The tabs of the most-popular block: the most opened stories of the week, the month and all time. Each chart is
// fetched once, and no tab shows more stories than the block was built with.
#pragma once

#include "core/Flow.h"
#include "core/Task.h"
#include "screens/home/StoryList.h"
#include "screens/home/StoryRules.h"

class StoriesStateService;
struct ITopCharts;

class TopChartsView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    Q_PROPERTY(StoryList* items READ Items CONSTANT)
    Q_PROPERTY(Period currentPeriod MEMBER _currentPeriod NOTIFY changed)
    // Of the chosen tab's chart.
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(bool failed READ Failed NOTIFY changed)
public:
    enum Period { Week, Month, AllTime };
    Q_ENUM(Period)
    static constexpr int kLimit = 8;

    TopChartsView(StoriesStateService& stories, ITopCharts& charts, StoryTiles& tiles)
        : _stories(stories), _source(charts), _items(SortingBlockType::MostPopular, tiles) {}

    // Takes the stories that the block was built with, and chooses the week.
    void Init(const StoryRules::Stories& built);
    Q_INVOKABLE void ShowPeriod(TopChartsView::Period period);
    Q_INVOKABLE void Retry() { ValidateCharts(); }
    // Only a place that still shows the story it was built with reports its taps.
    Q_INVOKABLE bool ReportsTaps(int index) const { return _unchanged.contains(index); }

    StoryList* Items() { return &_items; }
    bool Loading() const { return !_charts[_currentPeriod] && _fetching.IsRunning(); }
    bool Failed() const { return !_charts[_currentPeriod] && !_fetching.IsRunning(); }

signals:
    void changed();

private:
    Task<> ValidateCharts();
    void RefreshItems();

    StoriesStateService& _stories;
    ITopCharts& _source;
    std::array<std::optional<QList<TopChartsNovelData>>, 3> _charts;
    StoryList _items;
    qsizetype _places = 0;
    // The id of the story that a place was built with, for as long as it has shown no other.
    QHash<int, int> _unchanged;
    Period _currentPeriod = Week;
    Flow _fetching{[this] { emit changed(); }};
};
