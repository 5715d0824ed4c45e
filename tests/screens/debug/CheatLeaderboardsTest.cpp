// The cheat menu's league commands, on the whole game and the backend inside it.

#include "../../services/ServicesTest.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "screens/leagues/results/WeekResultsPopup.h"

namespace {

class CheatLeaderboardsTest : public ServicesTest {
protected:
    // Passes the kind of build down to the base, which must know it before Launch. The wait
    // afterwards lets the start settle before a command is sent.
    explicit CheatLeaderboardsTest(bool debugBuild = true) : ServicesTest(debugBuild) {
        Launch();
        game.clock.Advance(2);
    }

    // Waits for the command to end but returns nothing; tests read its outcome from the log, the
    // popup and the network.
    void Run(const QString& command) {
        Await(game.FindUI<CheatMenuUI>()->Leaderboards()->ExecuteLeaderboardCommandAsync(command));
    }
    WeekResultsPopup& Results() { return *game.FindUI<WeekResultsPopup>(); }
};

// The same launched game as a release build.
class CheatLeaderboardsReleaseTest : public CheatLeaderboardsTest {
protected:
    CheatLeaderboardsReleaseTest() : CheatLeaderboardsTest(false) {}
};

}  // namespace

TEST_F(CheatLeaderboardsTest, AWeekFinishedEarlyShowsItsResult) {
    Run("finishPeriod");
    EXPECT_TRUE(game.log.Contains("Leaderboard cheat 'finishPeriod' completed."));
    EXPECT_TRUE(game.log.Contains(
        "Leaderboard cheat 'finishPeriod' returned no result or pendingResult; WeekResultsPopup cannot be shown."))
        << "no place before any experience of the week";
    EXPECT_FALSE(Results().Visible());

    // The experience gives the player a place in the week, so the same finishPeriod now has a
    // result to show.
    Run("addXp");
    EXPECT_TRUE(game.log.Contains("Leaderboard cheat 'addXp' completed. League: moonstone, XP: 100."));
    Run("finishPeriod");
    // These must be ASSERTs, as the lines below dereference the result.
    ASSERT_TRUE(Results().Visible());
    ASSERT_TRUE(Results().DisplayedResult());
    EXPECT_EQ(Results().DisplayedResult()->weeklyXp, 100);
    EXPECT_EQ(Results().DisplayedResult()->leagueId, "moonstone");
}

TEST_F(CheatLeaderboardsReleaseTest, AReleaseBuildSendsNoCommand) {
    Run("promote");
    EXPECT_TRUE(game.log.Contains(
        "Leaderboard cheat 'promote' failed: Leaderboard test commands are available only in debug builds."));
    // The refusal comes before the network, so no request may be counted.
    EXPECT_EQ(game.Network().Count("leaderboardTestCommandV3"), 0);
    EXPECT_FALSE(Results().Visible());
}
