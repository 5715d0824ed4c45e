/*
 * Checks the home menu in a launched game by moving the clock and reading which billboard screen,
 * story or block results. The fixture finds the menu and the episode screen anew at each use,
 * which lets one test recreate the game several times. Timed behaviour, such as the turning
 * billboard and the delayed reset, depends on the sum of all advances made so far in a test.
 * Failing charts are set up on the network before the load that is to meet them.
 */
#include "../../services/ServicesTest.h"
#include "novel/uis/UIManager.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/home/MainMenuUI.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/player/PlayerProgress.h"
#include "services/player/PlayerSession.h"
#include "services/player/PlayerState.h"

using testing::ElementsAre;

namespace {

// Answers for the one key the home menu is tested with; other keys get no value, as if the push
// had not carried them.
struct PushedValue : IPushData {
    std::optional<QString> FindPushValue(const QString& key) const override {
        return key == "home_play_open" ? std::optional(value) : std::nullopt;
    }

    QString value;
};

class MainMenuTest : public ServicesTest {
protected:
    MainMenuUI& Menu() { return *game.FindUI<MainMenuUI>(); }
    EpisodeScreenUI& EpisodeScreen() { return *game.FindUI<EpisodeScreenUI>(); }

    int BillboardAfter(double seconds) {
        game.clock.Advance(seconds);
        return Menu().Billboard()->CurrentScreenId();
    }
};

TEST_F(MainMenuTest, TheBillboardTurnsByItselfRestsAfterADragAndWaitsWhileCovered) {
    Launch();
    // The first launch's quiz covers it until it closes.
    EXPECT_EQ(BillboardAfter(3.7), 0);
    PlayerState::Session().SetOnboardingClosed(true);
    // Three screens turn in a ring, 0, 1, 2 and back to 0.
    EXPECT_EQ(BillboardAfter(3.7), 1);
    EXPECT_EQ(BillboardAfter(3), 2);
    EXPECT_EQ(BillboardAfter(3), 0);

    // 0.19 is too short to turn the billboard, -0.2 is just enough and goes back from 0 to 2, and
    // -0.9 comes while that slide is still running and is ignored.
    Menu().Billboard()->OnEndDrag(0.19);
    Menu().Billboard()->OnEndDrag(-0.2);
    Menu().Billboard()->OnEndDrag(-0.9);  // during the slide
    // After a drag the screen stays longer than the usual 3 seconds: it still stands at 4.9 and
    // has turned by 5.7.
    EXPECT_EQ(BillboardAfter(4.9), 2);
    EXPECT_EQ(BillboardAfter(0.8), 0);

    Menu().Billboard()->OpenEpisodeScreen();
    EXPECT_EQ(BillboardAfter(4), 0);
    EXPECT_TRUE(EpisodeScreen().Visible());
}

TEST_F(MainMenuTest, AnEmptyCatalogueLeavesNothingToOpen) {
    content.Write("Configs/StoriesStateConfiguration.json", "{}");
    Launch();
    // A drag, the billboard, the home story and a selection by id each have to cope with finding
    // no story.
    Menu().Billboard()->OnEndDrag(1);
    Menu().Billboard()->OpenEpisodeScreen();
    Menu().OnHomeStoryClick();
    Menu().SelectStory(2);
    EXPECT_EQ(BillboardAfter(10), 0);
    EXPECT_FALSE(EpisodeScreen().Visible());
}

TEST_F(MainMenuTest, AFinishedEpisodeGivesWayOnlyToAPlayableOne) {
    Launch();
    std::vector<int> selected;
    QObject::connect(&Menu(), &MainMenuUI::OnStoryChanged,
                     [&](const QString&, const Story&, const EpisodePtr& episode) { selected.push_back(episode->id); });
    for (const int finished : {1, 2}) {
        PlayerState::SetLastOpenedPartInBook(finished, 3);
        PlayerState::SetBookPartFinished(true, 3, finished);
        Menu().SelectStory(3);  // its third episode is still to come
    }
    // With episode 1 finished the menu moves on to 2. With 2 finished the next one cannot be
    // played yet, so it stays on 2.
    EXPECT_THAT(selected, ElementsAre(2, 2));
}

TEST_F(MainMenuTest, AFailedChartCostsOnlyItsOwnBlockOrTab) {
    // A block is recognised by its tiles, so one that drew none counts as absent.
    const auto hasBlock = [this](SortingBlockType type) {
        return std::ranges::count(Menu().Blocks()->Tiles(), type, &StoryBlocks::Tile::blockType) > 0;
    };
    game.Network().Fail("getTopChartsV2", 4);  // the three that are fetched ahead, and the build's
    Launch();
    game.clock.Advance(1);
    EXPECT_FALSE(hasBlock(SortingBlockType::MostPopular));
    EXPECT_TRUE(hasBlock(SortingBlockType::Recommended));

    game.Network().Fail("getTopChartsV2", 2, 1);
    Await(Menu().Blocks()->SpawnStories());
    game.clock.Advance(1);
    TopChartsView& charts = *Menu().Blocks()->TopCharts();
    // The month's list below holds the same stories in another order, which tells a real change of
    // period from a list left standing.
    EXPECT_THAT(charts.Items()->Ids(), ElementsAre(2, 1, 5, 3, 4, 9, 6, 10));

    charts.ShowPeriod(TopChartsView::Month);
    EXPECT_TRUE(charts.Loading());
    game.clock.Advance(1);
    EXPECT_THAT(charts.Items()->Ids(), ElementsAre(3, 1, 2, 5, 4, 6, 9, 10));
    EXPECT_FALSE(charts.ReportsTaps(0));
    EXPECT_TRUE(charts.ReportsTaps(1));
}

TEST_F(MainMenuTest, AResetReplacesThePendingOne) {
    Launch();
    int resets = 0;
    QObject::connect(&Menu(), &MainMenuUI::scrollToTopRequested, [&] { ++resets; });
    Menu().ResetToDiscovery(0.3);
    game.clock.Advance(0.1);
    Menu().ResetToDiscovery(0);
    // Runs well past the 0.3 seconds of the first request, which would bring the count to 2 if it
    // were still pending.
    game.clock.Advance(1);
    EXPECT_EQ(resets, 1);
}

TEST_F(MainMenuTest, APushedTileStaysSelectedWhenHomeLoads) {
    PushedValue push;
    // "0" is a usable tile; the others are below the range, above it and not a number.
    for (const QString value : {"0", "-1", "99", "first"}) {
        push.value = value;
        game.log.Clear();
        game.Recreate();
        // The push has to be provided before the engine initialises, and the listener below
        // connected before Home loads, since the selection happens during that load.
        game.TheGame().Engine().Provide<IPushData>(push);
        Await(game.TheGame().Engine().InitializeAsync());
        // For the good tile no story change may follow, as it would replace the pushed selection.
        QObject::connect(&Menu(), &MainMenuUI::OnStoryChanged, [value] { EXPECT_NE(value, "0"); });
        game.Device().scenes.Load("Home");
        EXPECT_EQ(EpisodeScreen().Visible(), value == "0");
        EXPECT_EQ(game.log.Contains("Failed to parse \"home_play_open\""), value != "0");
    }
}

}  // namespace
