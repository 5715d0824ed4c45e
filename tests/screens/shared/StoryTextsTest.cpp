/*
 * Checks the short texts about stories and the figures of stat bars, mostly through tables of
 * inputs and expected results. Each test launches the game first, and the stat test also stores
 * global values for the bar to read.
 */
#include "screens/shared/tile/StoryTexts.h"

#include "../../services/ServicesTest.h"
#include "screens/shared/stats/StatHolder.h"
#include "screens/shared/tile/LikesFormat.h"
#include "services/player/GlobalValues.h"

namespace {

using StoryTextsTest = ServicesTest;

// The test device speaks English.
TEST_F(StoryTextsTest, ShortCountsRoundToOneDecimalAndChangeTheLetterWhenThatReachesAMillion) {
    Launch();
    // 1049 is 1.049k and rounds down to 1k, 1050 rounds up to 1.1k. 999'950 would round to 1000.0k
    // and so becomes 1m. No letter follows m, hence 1250m.
    const std::pair<qint64, QString> cases[] = {
        {999, "999"},        {1000, "1k"},    {1049, "1k"},        {1050, "1.1k"},
        {999'949, "999.9k"}, {999'950, "1m"}, {2'500'000, "2.5m"}, {1'250'000'000, "1250m"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(LikesFormat::MakeShorterLong(count), text);
    game.Device().terms.SetLanguage("de");
    EXPECT_EQ(LikesFormat::MakeShorterLong(12'945), "12,9\u00A0Tsd.") << "a German reader's signs";
}

TEST_F(StoryTextsTest, ListsNewEpisodesOrGivesTheirRange) {
    Launch();
    // Up to two numbers are listed in ascending order; three become lowest to highest, even with
    // gaps between them.
    const std::pair<QList<int>, QString> cases[] = {
        {{5}, "New episode 5"}, {{6, 5}, "New episodes 5,6"}, {{9, 2, 5}, "New episodes 2-9"}};
    for (const auto& [ids, text] : cases) {
        Story story;
        // New but still coming soon, so it must be left out: 12 would otherwise show up in each
        // text.
        story.episodes.append(
            std::make_shared<StoryPart>(StoryPart{.id = 12, .isNewEpisode = true, .isComingSoon = true}));
        for (const int id : ids)
            story.episodes.append(std::make_shared<StoryPart>(StoryPart{.id = id, .isNewEpisode = true}));
        EXPECT_EQ(StoryTexts::NewEpisodes(story), text);
    }
    EXPECT_EQ(StoryTexts::Progress(Story{.id = 77}), "");
}

TEST_F(StoryTextsTest, AStatStartsFromItsValueBeforeTheEpisodeExceptInTheFirstAndInThePopup) {
    Launch();
    GlobalValues::WriteInt("G_Before", 7);
    GlobalValues::WriteInt("G_Now", 4);
    const StatIncreaseDataItem stat{.variableName = "G_Now", .statMaxValue = 9};
    const auto episode = [](int id) {
        return std::make_shared<StoryPart>(StoryPart{.id = id, .statsToShow = {{"G_Before", "G_Now"}}});
    };
    // Episode 2 starts from G_Before, which is 7; episode 1 starts from 0. A null episode is the
    // popup, which starts from 0 and prints G_Now over the maximum.
    const std::tuple<EpisodePtr, int, QString> cases[] = {
        {episode(2), 7, "Goal: 9"}, {episode(1), 0, "Goal: 9"}, {nullptr, 0, "4/9"}};
    for (const auto& [part, before, text] : cases) {
        const StatHolder bar = StatHolder::Initialize(game.Get<NovelsStatsService>(), stat, part);
        EXPECT_EQ(bar.before, before);
        EXPECT_EQ(bar.maximumText, text);
    }
}

}  // namespace
