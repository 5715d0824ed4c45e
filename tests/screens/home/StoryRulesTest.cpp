/*
 * Checks the rules that choose and order the home page's stories, mostly on a catalogue built in
 * memory and without launching the game. A test changes flags, dates, episodes and placements of
 * nine plain stories and compares the resulting ids, where order matters as much as membership.
 * Texts for tropes and for the free weekend's countdown are checked on their own at the end.
 */
#include "screens/home/StoryRules.h"

#include "../../services/ServicesTest.h"
#include "core/Json.h"
#include "screens/home/discover/FreeWeekendCountdown.h"
#include "services/catalogue/TropeLocalization.h"
#include "services/player/PlayerProgress.h"

using namespace StoryRules;
using testing::ElementsAre;
using Type = SortingBlockType;

namespace {

class StoryRulesTest : public ServicesTest {
protected:
    // Stories 1 to 9, with one plain episode each.
    StoryRulesTest() {
        for (int id = 1; id <= 9; ++id) {
            catalogue.stories.emplaceBack().id = id;
            SetEpisode(id, {});
        }
    }

    // Ids start at 1 and the list at 0. The id is not checked, so it has to be one of the nine.
    Story& At(int id) { return catalogue.stories[id - 1]; }
    // Replaces whatever episodes the story had with this single one.
    void SetEpisode(int id, StoryPart episode) { At(id).episodes = {std::make_shared<StoryPart>(episode)}; }

    static std::vector<int> Ids(const Stories& stories) {
        std::vector<int> ids;
        for (const Story* story : stories) ids.push_back(story->id);
        return ids;
    }

    // Choosing and ordering are separate calls; the expected ids are the outcome of both.
    std::vector<int> Block(SortingBlockType type) const {
        return Ids(InPlacementOrder(GetStoriesByBlockType(catalogue, type), type));
    }

    StoriesStateConfiguration catalogue;
};

TEST_F(StoryRulesTest, BlocksTakeTheirStoriesByFlagsDatesAndPlacement) {
    // A fixed day in June puts the March date behind it and those of July and September ahead.
    game.clock.SetWallTime(QDateTime({2030, 6, 1}, {12, 0}));
    // Month 0 stands for an announcement without a date.
    const auto announce = [this](int id, int month) {
        At(id).isComingSoon = true;
        At(id).hasComingSoonDate = month > 0;
        At(id).Month = month;
        At(id).Day = 5;
    };
    announce(1, 0);
    announce(2, 3);
    announce(3, 9);
    announce(4, 7);
    At(1).isNewStoryFlag = At(5).isNewStoryFlag = At(6).isNewStoryFlag = true;
    SetEpisode(2, {.isNewEpisode = true});
    SetEpisode(7, {.isNewEpisode = true, .isComingSoon = true});
    At(6).episodes.clear();
    At(4).sorting.sortingBlocks = {{Type::ComingSoon, Genre::None, 2}};
    At(5).sorting.sortingBlocks = {{Type::Trops, Genre::None, 2}, {Type::Recommended, Genre::None, 1}};
    At(6).sorting.sortingBlocks = {{Type::Trops, Genre::None, 1}, {Type::FreeWeekends, Genre::None, 1}};

    // Story 2 is announced but has a new playable episode, so it is both here and under
    // ComingSoon. Story 1 is only announced, 6 has no episodes, and the new episode of 7 is still
    // to come.
    EXPECT_THAT(Block(Type::NewReleases), ElementsAre(2, 5));
    EXPECT_THAT(Block(Type::ComingSoon), ElementsAre(3, 2, 1, 7, 4));
    // Stories without a place come first in catalogue order, and 5, placed at 1, follows them.
    EXPECT_THAT(Block(Type::Recommended), ElementsAre(7, 8, 9, 5));
    // Nothing enters this block without a placement, while story 6 is listed even with no
    // episodes.
    EXPECT_THAT(Block(Type::Trops), ElementsAre(6, 5));
    EXPECT_THAT(Block(Type::FreeWeekends), ElementsAre());
}

TEST_F(StoryRulesTest, ThePlayersStoriesAreCutToSixBeforeMissingOnesAreDropped) {
    Launch();
    for (const int id : {1, 2, 4, 6, 3, 7, 99}) PlayerState::SetPlayedStory(id);
    for (const int id : {9, 3, 5, 8}) PlayerState::SetLike(id);
    At(8).episodes.clear();

    // The latest six are 99, 7, 3, 6, 4 and 2. Dropping the unknown 99 leaves five, and story 1
    // does not move up into the gap.
    EXPECT_THAT(Block(Type::MyStories), ElementsAre(7, 3, 6, 4, 2));
    // Uncut, the played stories are followed by the liked ones, latest first: 8 has no episodes
    // and 3 is already listed, which leaves 5 and 9.
    EXPECT_THAT(Block(Type::MyStoriesAll), ElementsAre(7, 3, 6, 4, 2, 1, 5, 9));
}

TEST_F(StoryRulesTest, ChartsDropUnknownAndAnnouncedStoriesAndRefuseRepeatedOnes) {
    At(3).isComingSoon = true;
    const QList<TopChartsNovelData> chart = {{5, 10}, {99, 50}, {2, 10}, {3, 40}, {7, 30}};
    // Sorted by the chart's number, highest first; 2 and 5 tie at 10 and stand in catalogue order.
    // OfChart below keeps the chart's own order instead.
    EXPECT_THAT(Ids(GetStoriesByBlockType(catalogue, Type::MostPopular, chart)), ElementsAre(7, 2, 5));
    EXPECT_THAT(Ids(OfChart(catalogue, chart)), ElementsAre(5, 2, 7));
    EXPECT_THROW(GetStoriesByBlockType(catalogue, Type::MostPopular, {{5, 1}, {5, 2}}), Error);
}

TEST_F(StoryRulesTest, AGenreIsOrderedByItsOwnPositions) {
    for (const int id : {1, 2, 3, 4}) At(id).sorting.genres = {Genre::Drama, Genre::Horror};
    At(1).sorting.sortingBlocks = At(4).sorting.sortingBlocks = {{Type::Genre, Genre::Horror, 2}};
    At(2).sorting.sortingBlocks = {{Type::Genre, Genre::Drama, 7}};
    // The 7 of story 2 belongs to Drama and does not count in Horror. Stories 1 and 4 share
    // position 2 and keep their catalogue order.
    EXPECT_THAT(Ids(OfGenre(catalogue, Genre::Horror)), ElementsAre(2, 1, 4, 3));
}

TEST(HomeTexts, TropesForAnalytics) {
    EXPECT_EQ(TropeLocalization::GetAnalyticsTitle(Trope::EnemiesToLovers), "Enemies to lovers");
    EXPECT_EQ(TropeLocalization::GetAnalyticsTitle(Trope::GrumpySunshine), "Grumpy x sunshine");
    // Capitals after the first letter are lost, even in an abbreviation.
    EXPECT_EQ(TropeLocalization::GetAnalyticsTitle(Trope::CEOBillionaire), "Ceo / billionaire");
}

TEST(HomeTexts, FreeWeekendCountdown) {
    const std::pair<int, QString> cases[] = {
        {97445, "1d 03:04:05"}, {86400, "1d 00:00:00"}, {86399, "23:59:59"}, {59, "00:00:59"}, {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FreeWeekendCountdown::FormatRemaining(seconds), text);
}

}  // namespace
