/*
 * Drives the popup for a finished league week in a launched game and checks what it shows, what it
 * pays and what survives a restart. Results go in through ShowResult, and the page's panel and
 * texts are compared along with the displayed result, which can differ from the one handed in
 * because the configuration has its say. Closing by a button pays the diamonds and frame, records
 * the claim in the preferences and then counts the diamonds on screen, so the tests move the
 * game's clock to stop between those steps. The built-in test results are checked in the popup
 * and, without a game, on shortened ladders.
 */
#include "../../../services/ServicesTest.h"
#include "device/Preferences.h"
#include "screens/leagues/results/WeekResultTests.h"
#include "screens/leagues/results/WeekResultsPopup.h"
#include "services/leagues/LeaderboardsConfiguration.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

constexpr int kMoonstoneFrame = 25;
// No result here hands this id in: for a first place in the highest league it has to be filled in
// on the way to the display.
constexpr int kEternalFrame = 32;

// A finished week of the lowest league, won: it promotes and pays its diamonds and frame.
LeaderboardResultData Won() {
    return {.resultId = "result-1",
            .weekKey = "2027-03-01",
            .leagueId = "moonstone",
            .nextLeagueId = "silverMoon",
            .rank = 1,
            .weeklyXp = 1650,
            .promotionXpThreshold = 900,
            .diamonds = 80,
            .frameId = kMoonstoneFrame,
            .frameAlias = "moonstone_frame",
            .promoted = true};
}

class WeekResultsTest : public ServicesTest {
protected:
    WeekResultsTest() { Launch(); }

    WeekResultsPopup& Popup() { return *game.FindUI<WeekResultsPopup>(); }
    WeekResultPage Page() { return Popup().Page(); }
    PlayerProfileService& Profile() { return game.Get<PlayerProfileService>(); }
    // The claim is stored under the result's id, or under its week key when the id is empty. 1
    // means claimed, and a test can set it back to 0 to lose it.
    int Claimed(const QString& id) { return game.Device().preferences.GetInt("LeaderboardResultClaimed." + id); }
    // Ends once the close has paid and claimed the result, before the diamonds are counted.
    void CloseUntilClaimed(const QString& id) {
        Popup().CloseResultByActionButton();
        Popup().CloseResultByCloseButton();  // both buttons at once close it once
        // The clock stops as soon as the claim appears, which leaves the counting still running
        // for the caller. A failed ASSERT_TRUE leaves only this helper, so the caller's own checks
        // still run.
        ASSERT_TRUE(game.clock.AdvanceUntil([&] { return Claimed(id) == 1; }, 1));
    }
};

}  // namespace

TEST_F(WeekResultsTest, EachResultTakesItsPanelAndTheHighestLeaguePaysByTheConfiguration) {
    // The league is spelled "Eternal" here and "eternal" as the next league, so the cases also
    // need it to be found whatever the case of its id.
    const auto eternal = [](int rank, bool demoted) {
        return LeaderboardResultData{.weekKey = "2027-03-01",
                                     .leagueId = "Eternal",
                                     .nextLeagueId = demoted ? "eclipse" : "eternal",
                                     .rank = rank,
                                     .weeklyXp = 4200,
                                     .diamonds = 5,  // the backend's, which the configuration overrides
                                     .demoted = demoted};
    };
    // Diamonds decide the panel before relegation does: this result keeps its 80 and gets the
    // rewards panel, while the title stays that of a relegation. It also keeps its frame alias
    // beside a frame id of -1, and the alias alone must not show a frame.
    LeaderboardResultData relegatedWithDiamonds = Won();
    relegatedWithDiamonds.promoted = false;
    relegatedWithDiamonds.demoted = true;
    relegatedWithDiamonds.rank = 3;
    relegatedWithDiamonds.frameId = -1;
    LeaderboardResultData firstWithoutFrame = Won();
    firstWithoutFrame.frameId = -1;
    firstWithoutFrame.frameAlias.clear();

    const struct {
        const char* name;
        LeaderboardResultData result;
        QString panel, title;
        int diamonds, frameId;
        bool frameShown;
    } cases[] = {
        {"won", Won(), "rewards", "Promoted!", 80, kMoonstoneFrame, true},
        {"won without a frame", firstWithoutFrame, "rewards", "Promoted!", 80, -1, false},
        {"first on top", eternal(1, false), "rewards", "You held your league!", 200, kEternalFrame, true},
        {"fifth on top", eternal(5, false), "rewards", "You held your league!", 120, -1, false},
        {"ninth on top", eternal(9, false), "held", "You held your league!", 0, -1, false},
        {"relegated from the top", eternal(31, true), "relegated", "New week, fresh start", 0, -1, false},
        {"relegated with diamonds", relegatedWithDiamonds, "rewards", "New week, fresh start", 80, -1, false},
    };
    for (const auto& week : cases) {
        SCOPED_TRACE(week.name);
        Popup().ShowResult(week.result);
        EXPECT_EQ(Page().Panel(), week.panel);
        EXPECT_EQ(Page().title, week.title);
        // These are the values after the configuration was applied: in the highest league the 5
        // diamonds handed in become 200 for first place, 120 for fifth and 0 for ninth. With 0
        // left, ninth place gets the held panel.
        EXPECT_EQ(Popup().DisplayedResult()->diamonds, week.diamonds);
        EXPECT_EQ(Popup().DisplayedResult()->frameId, week.frameId);
        EXPECT_EQ(Page().frameShown, week.frameShown);
        EXPECT_EQ(Page().frameText.isEmpty(), !week.frameShown) << "never a bare term";
        // Hide ends the case without a close button, the way on which the tests below see rewards
        // paid.
        Popup().Hide();
    }
}

TEST_F(WeekResultsTest, ThePanelsNameBothLeaguesAndHowNearTheNextPlacesWere) {
    Popup().ShowResult(Won());
    EXPECT_EQ(Page().summary, "You finished #1 in Moonstone.");
    EXPECT_EQ(Page().leagueText, "Silver Moon");
    EXPECT_TRUE(Page().welcomeShown);
    EXPECT_EQ(Page().welcomeText, "Welcome to Silver Moon!");
    EXPECT_EQ(Page().diamondsText, "80 Diamonds");
    EXPECT_EQ(Page().frameText, "Moonstone Frame");
    EXPECT_EQ(Page().weekXpText, "1,650");

    // A result shown over one still open replaces it, with no Hide between them. Staying in the
    // same league without diamonds gives the held panel. The gap is 12345 - 1200 = 11145, and the
    // progress is 1200 / 12345, about 0.097.
    Popup().ShowResult({.weekKey = "2027-03-01",
                        .leagueId = "twilight",
                        .nextLeagueId = "twilight",
                        .rank = 10,
                        .weeklyXp = 1200,
                        .promotionXpThreshold = 12345});
    EXPECT_EQ(Page().Panel(), "held");
    EXPECT_EQ(Page().summary, "You finished #10 in Twilight and stay here next week.");
    EXPECT_TRUE(Page().closeToPromotionShown);
    EXPECT_EQ(Page().closeToPromotionText, "So close! Only 11,145 XP short of the top 7!");
    EXPECT_NEAR(Page().closeToPromotionProgress, 1200.0 / 12345, 1e-9);

    // With no diamonds set, the demotion leads to the relegated panel. Its return text names the
    // leagues the other way round: the new one has to be won to get back to the old.
    Popup().ShowResult(
        {.weekKey = "2027-03-01", .leagueId = "sapphire", .nextLeagueId = "twilight", .rank = 25, .demoted = true});
    EXPECT_EQ(Page().Panel(), "relegated");
    EXPECT_EQ(Page().summary, "You finished #25 in Sapphire this week. You'll compete in Twilight.");
    EXPECT_EQ(Page().returnText, "Win the Twilight league to return to Sapphire. Your next chapter is waiting.");

    game.Device().terms.SetLanguage("de");
    EXPECT_EQ(Page().title, "Neue Woche, neuer Anfang") << "a new language redraws the shown result";
}

TEST_F(WeekResultsTest, ClosingPaysAndClaimsBeforeTheDiamondsAreCountedAndAResultShownAgainPaysNothing) {
    // Read before the payout, so that the checks look for a gain of exactly 80 whatever the
    // starting balance is.
    const int diamonds = PlayerState::DiamondsCount();
    Popup().ShowResult(Won());
    CloseUntilClaimed("result-1");
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 80);
    EXPECT_TRUE(Profile().FrameUnlocked(kMoonstoneFrame));
    EXPECT_TRUE(Popup().Visible()) << "the diamonds are counted after the claim";
    // Between the claim and the end of the count the popup is still up and marked as closing. The
    // reward is in the player's state by now, so the count only displays it.
    EXPECT_TRUE(Popup().property("closing").toBool());

    ASSERT_TRUE(game.clock.AdvanceUntil([&] { return !Popup().Visible(); }, 5));
    EXPECT_TRUE(Popup().DisplayedResult()->seen);
    EXPECT_EQ(Popup().property("diamondsBar").value<SlidingCurrencyBar*>()->Shift(), 0)
        << "the bar is back in its place";
    // The same sum once more after the count: the end of the animation must not add the 80 a
    // second time.
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 80);

    // The backend may still report it unseen.
    Popup().ShowResult(Won());
    EXPECT_FALSE(Page().frameShown) << "the frame is the player's already";
    // No clock step follows this press: with nothing to pay, the popup has to be gone when the
    // call returns.
    Popup().CloseResultByActionButton();
    EXPECT_FALSE(Popup().Visible()) << "nothing to count";
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 80);
}

TEST_F(WeekResultsTest, AKillWhileTheDiamondsAreCountedKeepsThemAndTheClaim) {
    const int diamonds = PlayerState::DiamondsCount();
    LeaderboardResultData won = Won();
    won.resultId.clear();  // claimed by its week
    Popup().ShowResult(won);
    CloseUntilClaimed("2027-03-01");
    // A short step into the count leaves the popup open, so the Launch below cuts the closing off
    // midway, with the claim already made.
    game.clock.Advance(0.3);
    ASSERT_TRUE(Popup().Visible());

    // Twice: the second time as though the kill came after the global save but before the preferences were written.
    for (const bool claimLost : {false, true}) {
        SCOPED_TRACE(claimLost ? "claim lost" : "claim kept");
        // The diamonds and the frame are still saved when the claim is gone, so closing must
        // recognise the payout by something other than this preference.
        if (claimLost) game.Device().preferences.SetInt("LeaderboardResultClaimed.2027-03-01", 0);
        Launch();
        EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 80);
        EXPECT_TRUE(Profile().FrameUnlocked(kMoonstoneFrame));
        Popup().ShowResult(won);
        Popup().CloseResultByCloseButton();
        game.clock.Advance(3);
        EXPECT_FALSE(Popup().Visible());
        EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 80);
        // Closing also restores a lost claim: in the second pass the preference goes from 0 back
        // to 1 without a new payment.
        EXPECT_EQ(Claimed("2027-03-01"), 1);
    }
}

TEST_F(WeekResultsTest, TheTestResultsShowPromotedHeldAndRelegatedInTurnAsRealOnesAre) {
    // The fourth turn repeats the first, which shows a cycle of three. The held turn carries frame
    // 28 and still gets the held panel, so a frame id without diamonds is not enough for the
    // rewards panel.
    const struct {
        QString panel, leagueId, nextLeagueId;
        int rank, weeklyXp, diamonds, frameId;
        bool promoted, demoted;
    } turns[] = {
        {"rewards", "sapphire", "amethyst", 1, 2760, 110, 28, true, false},
        {"held", "sapphire", "sapphire", 12, 1240, 0, 28, false, false},
        {"relegated", "eclipse", "vantorel", 26, 260, 0, 31, false, true},
        {"rewards", "sapphire", "amethyst", 1, 2760, 110, 28, true, false},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.panel.toStdString() + " " + turn.leagueId.toStdString());
        // Each call moves on to the next test result by itself, so the turns have to stay in this
        // order.
        Popup().TestNextWeekResult();
        ASSERT_TRUE(Popup().Visible());
        const LeaderboardResultData& shown = *Popup().DisplayedResult();
        EXPECT_EQ(Page().Panel(), turn.panel);
        EXPECT_EQ(shown.weekKey, "editor-test");
        EXPECT_EQ(shown.promotionXpThreshold, 1600);
        EXPECT_EQ(std::tie(shown.leagueId, shown.nextLeagueId), std::tie(turn.leagueId, turn.nextLeagueId));
        EXPECT_EQ(std::tie(shown.rank, shown.weeklyXp, shown.diamonds, shown.frameId),
                  std::tie(turn.rank, turn.weeklyXp, turn.diamonds, turn.frameId));
        EXPECT_EQ(std::tie(shown.promoted, shown.demoted), std::tie(turn.promoted, turn.demoted));
        Popup().Hide();
    }
}

TEST_F(WeekResultsTest, TheHighestLeaguesTestResultsTakeFourStepsInTurnAndWaitForThatLeague) {
    // The fifth row repeats the first to show that the steps start over. Seventh place still earns
    // 120 diamonds and twelfth none, which separates the rewards panel from the held one.
    const struct {
        QString panel, nextLeagueId;
        int rank, weeklyXp, diamonds, frameId;
        bool demoted;
    } steps[] = {
        {"rewards", "eternal", 1, 3200, 200, kEternalFrame, false},
        {"rewards", "eternal", 7, 1240, 120, -1, false},
        {"held", "eternal", 12, 1240, 0, -1, false},
        {"relegated", "eclipse", 31, 0, 0, -1, true},
        {"rewards", "eternal", 1, 3200, 200, kEternalFrame, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.rank);
        Popup().TestNextEternalResult();
        ASSERT_TRUE(Popup().Visible());
        const LeaderboardResultData& shown = *Popup().DisplayedResult();
        EXPECT_EQ(Page().Panel(), step.panel);
        EXPECT_EQ(shown.weekKey, "editor-eternal-test");
        EXPECT_EQ(shown.leagueId, "eternal");
        EXPECT_EQ(shown.nextLeagueId, step.nextLeagueId);
        EXPECT_EQ(std::tie(shown.rank, shown.weeklyXp, shown.diamonds, shown.frameId, shown.demoted),
                  std::tie(step.rank, step.weeklyXp, step.diamonds, step.frameId, step.demoted));
        EXPECT_FALSE(shown.promoted);
        Popup().Hide();
    }

    // Without the highest league nothing shows, and the steps wait where they were.
    QList<LeaderboardLeagueConfig>& leagues = game.Get<LeaderboardsConfiguration>().Leagues;
    // The list is the running game's own, held by reference, so taking its last entry really
    // removes the highest league for the popup. The entry is kept to be put back below.
    const LeaderboardLeagueConfig eternal = leagues.takeLast();
    Popup().TestNextEternalResult();
    Popup().TestNextEternalResult();
    EXPECT_FALSE(Popup().Visible());
    leagues << eternal;
    Popup().TestNextEternalResult();
    // Five results have been shown, so the next is the second step, rank 7. Had the two calls
    // without the league counted, this would be the eighth call and give the fourth step, rank 31.
    EXPECT_EQ(Popup().DisplayedResult()->rank, 7);
}

TEST(WeekResultTestsTest, AShortLadderLendsItsHighestLeagueAndALadderWithoutLeaguesShowsNothing) {
    LeaderboardsConfiguration ladder;
    // A default configuration already has leagues, the first two being moonstone and silverMoon.
    // With nothing above silverMoon a promotion stays there, while a relegation goes one league
    // down.
    ladder.Leagues = ladder.Leagues.first(2);
    const struct {
        WeekResultState state;
        QString leagueId, nextLeagueId;
    } cases[] = {
        {WeekResultState::Promoted, "silverMoon", "silverMoon"},
        {WeekResultState::Held, "silverMoon", "silverMoon"},
        {WeekResultState::Relegated, "silverMoon", "moonstone"},
    };
    for (const auto& [state, leagueId, nextLeagueId] : cases) {
        const auto result = WeekResultTests::TestResult(state, ladder);
        ASSERT_TRUE(result);
        EXPECT_EQ(std::tie(result->leagueId, result->nextLeagueId), std::tie(leagueId, nextLeagueId))
            << EnumName(state).toStdString();
    }
    ladder.Leagues = ladder.Leagues.first(1);
    EXPECT_EQ(WeekResultTests::TestResult(WeekResultState::Relegated, ladder)->nextLeagueId, "moonstone")
        << "the lowest league falls to itself";
    // Only moonstone is left and the highest league is missing, so even the first step gives an
    // empty result.
    EXPECT_FALSE(WeekResultTests::TestEternalResult(0, ladder));
    ladder.Leagues.clear();
    EXPECT_FALSE(WeekResultTests::TestResult(WeekResultState::Promoted, ladder));
}
