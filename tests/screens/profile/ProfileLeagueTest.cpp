// The own profile's league block: its progress line, and what it asks the backend and draws as it refreshes, over a
// network that answers when the test says.

#include "../../services/ServicesTest.h"
#include "../../services/social/SocialTest.h"
#include "novel/uis/ManagedUI.h"
#include "novel/uis/Navigator.h"
#include "screens/leagues/LeaguesLinks.h"
#include "screens/profile/own/PlayerProfileLeagueView.h"
#include "screens/profile/own/PlayerProfileUI.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/player/PlayerState.h"

namespace {

constexpr auto kReset = "resets in 2d 5h";

// The entries carry a place and its experience but no player id, so the expected texts can only
// come from looking places up by rank.
LeaderboardBoardData Board(const QList<std::pair<int, int>>& placesAndXp) {
    LeaderboardBoardData board;
    for (const auto& [rank, xp] : placesAndXp) board.entries << LeaderboardEntryData{.xp = xp, .rank = rank};
    return board;
}

LeaderboardLeagueConfig League(const QString& id) {
    return {.Id = id, .DisplayName = id};
}

// The week ends on Monday the 11th at eight, four days and twenty hours after the test's now.
constexpr auto kState = R"({"enabled": true, "eligible": true, "weekKey": "2027-01-04",
    "periodEndUtc": "2027-01-11T08:00:00Z", "leagueId": "MOONSTONE", "groupId": "g1", "weeklyXp": 120, "rank": 11})";
// Place 7 is 34 ahead of the player, who is ninth on the board.
constexpr auto kBoard = R"({"weekKey": "2027-01-04", "entries": [{"playerId": "A", "rank": 7, "xp": 154},
    {"playerId": "ADA", "rank": 9, "xp": 120}], "playerEntry": {"playerId": "ADA", "rank": 9, "xp": 120}})";

// Runs the league view by itself, over a screen and a loading flow that the fixture owns. A test
// starts a refresh, answers its requests in the order the view sends them, awaits it, and reads
// the row back through properties.
class ProfileLeagueTest : public SocialTest {
protected:
    // Sets up what the view draws from before the first call of View() builds it. Level 3 matters:
    // at level 2 the view asks for nothing and shows no row.
    ProfileLeagueTest() {
        device.clock.SetWallTime(QDateTime::fromString("2027-01-06T12:00:00Z", Qt::ISODate));
        withLeagues = true;
        Start();
        LogIn();
        PlayerState::SetPlayerLevel(3);
        // The id is in lower case while kState says MOONSTONE, so the icon and name are found only
        // if case is disregarded on the way.
        engine->Configuration<LeaderboardLeagueVisualsConfiguration>().leagues = {
            {.id = "moonstone", .largeIcon = "League/moonstone", .localizationKey = "Leaderboards/moonstone"}};
        device->terms.PrependSource({
            {"Leaderboards/moonstone", {{"en", "Moonstone"}, {"de", "Mondstein"}}},
            {"Leaderboards/reset_in", {{"en", "Resets in"}, {"de", "Endet in"}}},
            {"Leaderboards/reset_timer", {{"en", "{0}d {1}h"}, {"de", "{0} T. {1} Std."}}},
        });
        screen.SetVisibility(true);
    }

    LeaderboardsService& Leagues() { return engine->Get<LeaderboardsService>(); }
    PlayerProfileLeagueView& View() {
        if (!view)
            view.emplace(Leagues(), engine->Get<LeaderboardLeagueVisualsConfiguration>(), device->terms, screen,
                         loading);
        return *view;
    }
    bool Shown() { return View().property("rowShown").toBool(); }
    QString Progress() { return View().property("progressText").toString(); }
    QString Title() { return View().VisualView()->property("titleText").toString(); }
    qsizetype Calls(const QString& function) const { return Sent(function).size(); }
    // An answer of 0 in place of a body stands for a failed request, which the view logs as a
    // refresh it was unable to make.
    void Fail(const QString& function) { network.Answer("/" + function, 0); }

    // A refresh that the backend answers with a state, patched by `changes`, and then with the board where it is asked.
    void Refresh(const Json& changes = Json::object(), const char* board = kBoard) {
        // Counted before the refresh starts, since the difference after the state's answer tells
        // whether the view went on to ask for the board.
        const qsizetype boards = Calls("getWeeklyLeaderboard");
        auto refresh = View().RefreshAsync();
        Json state = ParseJson(kState);
        state.merge_patch(changes);
        Answer("getLeaderboardStateV3", QByteArray::fromStdString(state.dump()));
        if (Calls("getWeeklyLeaderboard") > boards) Answer("getWeeklyLeaderboard", board);
        Await(std::move(refresh));
    }

    novel::ManagedUI screen;
    Flow loading;
    std::optional<PlayerProfileLeagueView> view;
};

// Looks at the league block through the whole profile screen in a launched game, where showing the
// screen is what sets a refresh off.
class OwnProfileLeagueTest : public ServicesTest {
protected:
    OwnProfileLeagueTest() { Launch(); }

    PlayerProfileUI& Profile() { return *game.FindUI<PlayerProfileUI>(); }
    bool Locked() { return Profile().property("leagueBlockLocked").toBool(); }
    int Asked() { return game.Network().Count("/getLeaderboardStateV3"); }
    // Showing the profile anew makes the block look at the player's level again. The two seconds
    // let a request go out before it is counted.
    void Reshow() {
        Profile().Hide();
        Profile().Show();
        game.clock.Advance(2);
    }
};

}  // namespace

// The place to reach is 7, or 30 in the top league. A player short of it needs one more than its
// holder has: 154 - 120 + 1 = 35 from place 9, and 80 - 60 + 1 = 21 from place 31 of the top
// league. From that place upwards the week's own experience is told instead.
TEST(ProfileLeagueProgress, TellsWhatIsMissingForThePlacesThatMoveUpOrElseTheWeeksExperience) {
    const LeaderboardsConfiguration ladder;
    // A custom ladder whose last league is not the top league by name.
    LeaderboardsConfiguration shortLadder;
    // Twilight counts as the top league for being last, and Eternal by its name, though it is not
    // last here and is written in another case. Both therefore aim at place 30.
    shortLadder.Leagues = {League("eternal"), League("twilight")};
    // The places have gaps, so place 7 is the third entry and place 30 the sixth: taking entries
    // by index would give wrong amounts.
    const LeaderboardBoardData group = Board({{1, 400}, {6, 160}, {7, 154}, {8, 130}, {9, 120}, {30, 80}, {31, 60}});
    const struct {
        const char* about;
        const LeaderboardsConfiguration& configuration;
        const char* leagueId;
        int weeklyXp;
        int rank;
        std::optional<LeaderboardBoardData> board;
        QString expected;
    } cases[] = {
        {"below the line", ladder, "moonstone", 120, 9, group, "35 XP → #7 · resets in 2d 5h"},
        {"on the line", ladder, "moonstone", 154, 7, group, "154 XP · resets in 2d 5h"},
        {"above the line", ladder, "sapphire", 400, 1, group, "400 XP · resets in 2d 5h"},
        {"level with the line", ladder, "moonstone", 154, 8, group, "1 XP → #7 · resets in 2d 5h"},
        // The board ranks by more than experience; a place behind on the board with more experience needs none.
        {"ahead in experience", ladder, "moonstone", 200, 8, group, "200 XP · resets in 2d 5h"},
        {"in the top league", ladder, "eternal", 60, 31, group, "21 XP → #30 · resets in 2d 5h"},
        {"top league by its name", shortLadder, "Eternal", 60, 31, group, "21 XP → #30 · resets in 2d 5h"},
        {"last league of the ladder", shortLadder, "twilight", 60, 31, group, "21 XP → #30 · resets in 2d 5h"},
        {"without a board", ladder, "moonstone", 120, 9, std::nullopt, "120 XP · resets in 2d 5h"},
        {"a group smaller than the line", ladder, "moonstone", 20, 5, Board({{1, 90}, {5, 20}}),
         "20 XP · resets in 2d 5h"},
        {"no place yet", ladder, "moonstone", 0, 0, group, "0 XP · resets in 2d 5h"},
    };
    for (const auto& test : cases) {
        LeaderboardStateData state{.weeklyXp = test.weeklyXp, .rank = test.rank};
        EXPECT_EQ(PlayerProfileLeagueView::BuildProgressText(test.configuration, League(test.leagueId), state,
                                                             test.board ? &*test.board : nullptr, test.rank, kReset),
                  test.expected)
            << test.about;
    }
}

TEST_F(ProfileLeagueTest, DrawsTheLeagueWithTheBoardsPlaceAndWhatIsMissingAndDrawsItAgainInAnotherLanguage) {
    auto refresh = View().RefreshAsync();
    EXPECT_TRUE(loading.IsRunning());
    Answer("getLeaderboardStateV3", kState);
    // The state has arrived, but the row waits for the board too. Otherwise the state's place 11
    // would be drawn first and then replaced by the board's 9.
    EXPECT_FALSE(Shown());
    Answer("getWeeklyLeaderboard", kBoard);
    Await(std::move(refresh));
    EXPECT_FALSE(loading.IsRunning());

    EXPECT_TRUE(Shown());
    EXPECT_EQ(Title(), "Moonstone · #9");
    EXPECT_TRUE(View().VisualView()->property("current").toBool());
    EXPECT_EQ(View().VisualView()->property("icon").toString(), "League/moonstone");
    EXPECT_EQ(Progress(), "35 XP → #7 · Resets in 4d 20h");

    // No request is answered between the change of language and the checks, so both texts are
    // drawn again from what is already held.
    device->terms.SetLanguage("de");
    EXPECT_EQ(Title(), "Mondstein · #9");
    EXPECT_EQ(Progress(), "35 XP → #7 · Endet in 4 T. 20 Std.");

    // Each refresh asks afresh, though the service holds this week's state and board.
    Refresh();
    // One of each comes from the first refresh and one from this; the change of language asked for
    // nothing.
    EXPECT_EQ(std::pair(Calls("getLeaderboardStateV3"), Calls("getWeeklyLeaderboard")), std::pair(2LL, 2LL));
}

TEST_F(ProfileLeagueTest, APlayerWithoutAGroupThisWeekIsDrawnFromTheStateAlone) {
    // With no group there is no board to ask for, so the place is the state's 4. The line tells
    // the week's 120, because the experience of place 7 is unknown.
    Refresh({{"groupId", ""}, {"rank", 4}});
    EXPECT_EQ(Calls("getWeeklyLeaderboard"), 0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Title(), "Moonstone · #4");
    EXPECT_EQ(Progress(), "120 XP · Resets in 4d 20h");

    // Nor without a place.
    Refresh({{"weekKey", ""}, {"rank", 0}});
    // The patch starts from kState again, so the group is back to g1, and it is the empty week and
    // place 0 that hold the board back.
    EXPECT_EQ(Calls("getWeeklyLeaderboard"), 0);
    EXPECT_EQ(Title(), "Moonstone");
}

TEST_F(ProfileLeagueTest, APlayerWhoTakesNoPartSeesNoRow) {
    const struct {
        const char* about;
        std::function<void()> prepare;
        // Null where nothing is asked.
        const char* state;
    } cases[] = {
        {"below the league level", [] { PlayerState::SetPlayerLevel(2); }, nullptr},
        {"opted out on the device", [this] { device->preferences.SetInt(LeaderboardsService::OptOutKey, 1); }, nullptr},
        {"no state", [] {}, "null"},
        {"not eligible", [] {}, R"({"enabled": true, "eligible": false, "leagueId": "moonstone"})"},
        {"opted out on the backend", [] {}, R"({"enabled": true, "optOut": true, "eligible": true})"},
        {"leagues off for the player", [] {}, R"({"enabled": false, "eligible": true})"},
    };
    for (const auto& test : cases) {
        // Each case starts with the row drawn, so its absence later is the doing of the refresh
        // under test and not left over from the case before.
        Refresh();
        ASSERT_TRUE(Shown()) << test.about;
        const qsizetype asked = Calls("getLeaderboardStateV3");
        test.prepare();
        auto refresh = View().RefreshAsync();
        // The first two cases are decided on the device: their refresh ends without a request, so
        // awaiting it needs no answer.
        if (test.state) Answer("getLeaderboardStateV3", test.state);
        Await(std::move(refresh));
        EXPECT_FALSE(Shown()) << test.about;
        EXPECT_EQ(Calls("getLeaderboardStateV3") - asked, test.state ? 1 : 0) << test.about;
        EXPECT_FALSE(loading.IsRunning()) << test.about;
        // The cases share one fixture. Without putting the level and the opt-out back, the opening
        // Refresh of the next case would ask for nothing and draw no row.
        PlayerState::SetPlayerLevel(3);
        device->preferences.SetInt(LeaderboardsService::OptOutKey, 0);
    }
}

TEST_F(ProfileLeagueTest, AFailedStateFallsBackToTheLastOneAndAFailedBoardToTheStatesPlace) {
    Refresh();
    auto refresh = View().RefreshAsync();
    Fail("getLeaderboardStateV3");
    // The board is still asked for after the state has failed, on the strength of the state from
    // the refresh before.
    Answer("getWeeklyLeaderboard", kBoard);
    Await(std::move(refresh));
    EXPECT_TRUE(log.Contains("PlayerProfileLeagueView: unable to refresh leaderboard state. "));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Progress(), "35 XP → #7 · Resets in 4d 20h");

    refresh = View().RefreshAsync();
    // The network holds back the repeat of a failed request for a second.
    device.clock.Advance(1);
    Answer("getLeaderboardStateV3", kState);
    Fail("getWeeklyLeaderboard");
    Await(std::move(refresh));
    EXPECT_TRUE(log.Contains("PlayerProfileLeagueView: unable to refresh weekly board. "));
    EXPECT_TRUE(Shown());
    // The board of the earlier refreshes does not stand in for the failed one: the place is the
    // state's 11 rather than 9, and no distance to place 7 is told.
    EXPECT_EQ(Title(), "Moonstone · #11");
    EXPECT_EQ(Progress(), "120 XP · Resets in 4d 20h");
    EXPECT_FALSE(loading.IsRunning());
}

TEST_F(ProfileLeagueTest, OnlyTheLatestRefreshDrawsAndOnlyWhileTheProfileIsShown) {
    auto first = View().RefreshAsync();
    auto second = View().RefreshAsync();
    // The first answer goes to the first refresh, which the second has already overtaken. Its
    // twilight and place 2 must not show, so the row is still hidden when it ends.
    Answer("getLeaderboardStateV3", R"({"enabled": true, "eligible": true, "leagueId": "twilight", "rank": 2})");
    Await(std::move(first));
    EXPECT_EQ(Calls("getWeeklyLeaderboard"), 0);
    EXPECT_FALSE(Shown());
    Answer("getLeaderboardStateV3", kState);
    Answer("getWeeklyLeaderboard", kBoard);
    Await(std::move(second));
    EXPECT_EQ(Title(), "Moonstone · #9");

    // An answer that comes once the profile has gone keeps the row hidden and draws nothing.
    auto hidden = View().RefreshAsync();
    screen.SetVisibility(false);
    Answer("getLeaderboardStateV3", R"({"enabled": true, "eligible": true, "leagueId": "twilight", "rank": 2})");
    Await(std::move(hidden));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Title(), "Moonstone · #9");
    EXPECT_FALSE(loading.IsRunning());
}

TEST_F(OwnProfileLeagueTest, BelowTheLeagueLevelTheBlockIsLockedAndNothingIsAskedWhileShownItFollowsTheLeaderboards) {
    PlayerState::SetPlayerLevel(2);
    Reshow();
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Asked(), 0);

    PlayerState::SetPlayerLevel(3);
    Reshow();
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Asked(), 1);

    // The leaderboards have the block drawn again as they close, through their link to it; a hidden profile waits.
    IProfileLeagueBlock* block = game.Get<novel::Navigator>().Find<IProfileLeagueBlock>();
    ASSERT_EQ(block, &Profile());
    block->RefreshLeague();
    game.clock.Advance(2);
    EXPECT_EQ(Asked(), 2);
    Profile().Hide();
    block->RefreshLeague();
    game.clock.Advance(2);
    EXPECT_EQ(Asked(), 2);
    EXPECT_FALSE(Profile().property("loading").toBool());
}
