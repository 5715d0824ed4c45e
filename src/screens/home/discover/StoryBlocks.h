// The blocks of the discover page, in the order shown. A block without stories is hidden.
#pragma once

#include <deque>

#include "core/Flow.h"
#include "screens/home/StoryList.h"
#include "screens/home/discover/TopChartsView.h"

class StoryBlocks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    Q_PROPERTY(QList<QObject*> blocks MEMBER _shown CONSTANT)
    Q_PROPERTY(TopChartsView* topCharts READ TopCharts CONSTANT)
    // Some blocks still wait for the network.
    Q_PROPERTY(bool spawning READ Spawning NOTIFY spawningChanged)
public:
    struct Tile {
        int storyId;
        SortingBlockType blockType;
    };

    StoryBlocks(StoriesStateService& stories, ITopCharts& charts, StoryTiles& tiles);

    // Fills every block anew, without a pause up to the charts. A call while a build runs is dropped.
    Task<> SpawnStories();
    void UpdateCovers();

    bool Spawning() const { return _spawning.IsRunning(); }
    // Of all blocks, in order.
    QList<Tile> Tiles() const;
    TopChartsView* TopCharts() { return &_topCharts; }

signals:
    void spawningChanged();

private:
    Task<> SpawnMostPopular(StoryList* block);

    StoriesStateService& _stories;
    ITopCharts& _charts;
    TopChartsView _topCharts;
    std::deque<StoryList> _blocks;
    QList<QObject*> _shown;
    Flow _spawning{[this] { emit spawningChanged(); }};
};
