/*
 * Holds one story list for each block type, in the order of the array below, and fills them from
 * the configuration. Only the most-popular block waits for the charts; the blocks after it are
 * filled when that wait has ended, whether it succeeded or failed. The stories found for it also
 * set up the chart tabs.
 */
#include "screens/home/discover/StoryBlocks.h"

#include "core/Log.h"
#include "core/Text.h"
#include "services/catalogue/StoriesStateService.h"

namespace {

using enum SortingBlockType;
constexpr std::array kBlockTypes = {MyStories,   FreeWeekends, NewReleases, MostPopular,
                                    Recommended, ComingSoon,   Trops,       MyStoriesAll};

}  // namespace

StoryBlocks::StoryBlocks(StoriesStateService& stories, ITopCharts& charts, StoryTiles& tiles)
    : _stories(stories), _charts(charts), _topCharts(stories, charts, tiles) {
    // The shown list keeps pointers into the deque, which stay valid as it grows at the end; a
    // vector could move its elements and leave them dangling.
    for (const SortingBlockType type : kBlockTypes) _shown << &_blocks.emplace_back(type, tiles);
}

Task<> StoryBlocks::SpawnStories() {
    const auto spawning = _spawning.TryEnter();
    if (!spawning) co_return;
    for (StoryList& block : _blocks) {
        if (block.Type() == MostPopular) {
            co_await SpawnMostPopular(&block);
        } else {
            const auto stories = StoryRules::GetStoriesByBlockType(_stories.Configuration(), block.Type());
            block.Set(StoryRules::InPlacementOrder(stories, block.Type()));
        }
    }
}

Task<> StoryBlocks::SpawnMostPopular(StoryList* block) {
    StoryRules::Stories stories;
    try {
        const auto chart = co_await _charts.GetTopCharts(TopChartsPeriod::Weekly, TopChartsView::kLimit);
        stories = StoryRules::GetStoriesByBlockType(_stories.Configuration(), MostPopular, chart);
    } catch (const std::exception& error) {
        Log::Warning(Format("The top charts are left out: {0}", error));
    }
    // After a failed fetch this sets an empty list, which hides the block, and the tabs keep their
    // earlier state because Init is skipped.
    block->Set(stories);
    if (!stories.isEmpty()) _topCharts.Init(stories);
}

void StoryBlocks::UpdateCovers() {
    for (StoryList& block : _blocks) block.Refresh();
    // The list behind the chart tabs is not one of the blocks, so the loop does not reach it.
    _topCharts.Items()->Refresh();
}

QList<StoryBlocks::Tile> StoryBlocks::Tiles() const {
    QList<Tile> tiles;
    for (const StoryList& block : _blocks) {
        for (const int storyId : block.Ids()) tiles.append({storyId, block.Type()});
    }
    return tiles;
}
