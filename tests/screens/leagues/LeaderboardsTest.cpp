// The leaderboards over the whole game and its backend, with a league group of rivals of the test's own.

#include "../../services/ServicesTest.h"
#include "novel/uis/Navigator.h"
#include "screens/debug/cheat/CheatScreenTests.h"
#include "screens/leagues/board/LeaderboardsPopup.h"
#include "screens/profile/public/PublicProfile.h"
#include "services/account/LocalAccounts.h"
#include "services/account/PlayFabService.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"
#include "ui/widgets/ToastUI.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Ends in a letter, so it can never equal one of the generated ids, which end in digits.
constexpr auto kPrivateRival = "R1VA10000000000P";

// Rivals of the lowest league, the first of them far ahead and each next one a little behind, the last one private,
// and one of the league above that the player follows and that follows back: a friend.
QByteArray Rivals(int count) {
    // Rival 1 has 5950 weekly points and each next one 50 fewer. Even rival 110 still has 500, so
    // a player with the 50 of a single episode ranks below them all.
    QStringList players;
    for (int i = 1; i <= count; ++i) {
        const bool hidden = i == count;
        // The number is padded with zeros to 11 digits, which keeps all generated ids equally
        // long.
        players << QString(R"({"id": "%1", "league": {"id": "moonstone", "weeklyXp": %2, "allTimeXp": %3},
            "profile": {"username": "Rival %4", "isPrivate": %5, "playerLevel": 5, "lifetimeXp": 900,
            "avatarId": 1, "frameId": 0}})")
                       .arg(hidden ? kPrivateRival : QString("R1VA1%1").arg(i, 11, 10, QChar('0')))
                       .arg(6000 - 50 * i)
                       .arg(20000 - 100 * i)
                       .arg(i)
                       .arg(hidden ? "true" : "false");
    }
    players
        << R"({"id": "FR1END0000000001", "followsBack": true, "league": {"id": "silverMoon", "weeklyXp": 4000, "allTimeXp": 0},
        "profile": {"username": "Nell", "playerLevel": 7, "lifetimeXp": 1500, "avatarId": 2, "frameId": 0}})";
    return "{\"players\": [" + players.join(",").toUtf8() + "]}";
}

// A test first launches among its rivals, then brings the player to the state it needs by signing
// in and reaching level 3, in either order. What the screen shows is read through the static
// helpers, which turn rows into names or zone labels. Loads take time on the game's clock, so a
// change has to be followed by Settle before it is read.
class LeaderboardsTest : public ServicesTest {
protected:
    LeaderboardsPopup& Screen() { return *game.FindUI<LeaderboardsPopup>(); }
    LeaderboardBlockers::Blocker Blocker() { return Screen().Blockers()->Shown(); }

    // On a Wednesday unless told, with that many rivals in the player's league.
    void LaunchAmong(int rivals, const QString& day = "03 09:00:00") {
        // The rivals are written first so that the game starts against a backend that has them.
        content.Write("backend/players.json", Rivals(rivals));
        LaunchAt(day);
        StartAnalytics();
    }

    void Settle() {
        // Gives up after 60 seconds of the game's clock. A failure here ends this helper and not
        // the test that called it.
        ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("loading").toBool(); }, 60));
    }

    // From the screen's own panel, with a new Google account.
    void SignIn() {
        // The button only starts the sign-in. It completes once an account has been added and
        // authorised, so it is not awaited here.
        Screen().Blockers()->SignInPanel()->Button(Socials::Google)->SignIn();
        auto& accounts = game.Get<LocalAccounts>();
        // The account's name becomes the player's name on the boards, where the tests look for
        // "Ada".
        Await(accounts.AuthorizeAsync(Await(accounts.AddAsync("Ada", "a password")).Value()));
        ASSERT_TRUE(game.clock.AdvanceUntil([this] { return IsSignedIn(); }, 10));
        Settle();
    }
    bool IsSignedIn() { return game.Get<PlayFabService>().CurrentLoginMode() == Socials::Google; }

    // Three first episodes: level 3, and league experience from the third.
    void ReachLevelThree() {
        for (const char* episode : {"episode:2:1", "episode:2:2", "episode:2:3"}) {
            game.Get<PlayerProfileService>().ProcessCompletedEpisode(true, episode);
        }
        // The level is raised some time after the episodes are processed, so it is waited for
        // instead of read at once.
        ASSERT_TRUE(game.clock.AdvanceUntil([] { return PlayerState::PlayerLevel() >= 3; }, 10));
        game.clock.Advance(5);
    }

    // A board can keep rows it does not show, so counting all of them could give more than a
    // player sees.
    static QList<LeaderboardPlayerView*> Shown(const BoardRows* rows) {
        QList<LeaderboardPlayerView*> shown;
        for (LeaderboardPlayerView* row : rows->Rows()) {
            if (row->IsShown()) shown << row;
        }
        return shown;
    }
    static QStringList Names(const BoardRows* rows) {
        QStringList names;
        for (const LeaderboardPlayerView* row : Shown(rows)) names << row->property("name").toString();
        return names;
    }
    static QStringList Zones(const BoardRows* rows) {
        QStringList zones;
        // Gives the place each zone label stands under: "7" means that the label follows place 7.
        for (const LeaderboardPlayerView* row : rows->Rows()) {
            if (row->property("zoneBelow").toInt()) zones << row->property("rankText").toString();
        }
        return zones;
    }
    qsizetype Calls(const QString& function) { return game.Network().Count("/" + function); }

    // The blocker of each such event, or with the action it was closed by.
    QStringList Sent(const QString& event) {
        // Lets queued events arrive first. The result covers everything sent since the launch, and
        // an event without an action gives the blocker's name alone.
        game.clock.Advance(3);
        QStringList sent;
        for (const auto& properties : game.Network().DeliveredEvents(event)) {
            sent << (properties["leaderboard_blocker"] + ' ' + properties["action"]).trimmed();
        }
        return sent;
    }
};

}  // namespace

TEST_F(LeaderboardsTest, EachBlockerStandsUntilItsStepIsTakenAndIsReportedOnce) {
    LaunchAmong(12);
    Screen().Show();
    Settle();
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::SignIn);
    EXPECT_EQ(Calls("getLeaderboardStateV3") + Calls("getWeeklyLeaderboard"), 0) << "nothing is asked before a sign-in";

    SignIn();
    // At level 1 the player lacks both the level and league experience, and the level is asked for
    // first.
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::ReachLevel);
    const QList<int> levels = game.Get<PlayerProfileService>().CalculateGlobalExpForEachLevel();
    EXPECT_EQ(Screen().Blockers()->property("levelProgressText").toString(),
              QString("Level 1 · 0 / %1 XP").arg(levels[1]));
    // The same blocker at the next opening goes unreported; the all-time board still loads behind it.
    Screen().Show();
    Screen().ShowAllTime();
    Settle();
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::ReachLevel);
    EXPECT_TRUE(Screen().AllTime()->Rows()->IsDrawn());
    Screen().ShowWeekly();

    // At level 3 without league experience yet: the experience blocker, named after the league.
    PlayerState::SetPlayerLevel(3);
    Screen().Show();
    Settle();
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::EarnExperience);
    EXPECT_EQ(Screen().Blockers()->property("earnXpTitle").toString(), "Take your place in Moonstone");
    // Leaving this way closes the blocker with the action "continue_playing" that is expected
    // below.
    Screen().HideLeaderboards();
    EXPECT_FALSE(Screen().Visible());

    ReachLevelThree();
    Screen().Show();
    Settle();
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::None);
    ASSERT_TRUE(Screen().LoadedState());
    // Three episodes were finished, but the first two came before the league counted, so one
    // episode's 50 is all there is.
    EXPECT_EQ(Screen().LoadedState()->weeklyXp, 50);

    // The level blocker is among those shown but not among those closed: it gave way to the next
    // without an action on it.
    EXPECT_THAT(Sent("leaderboard_blocker_shown"), ElementsAre("sign_in", "reach_level", "earn_experience"));
    EXPECT_THAT(Sent("leaderboard_blocker_closed"),
                ElementsAre("sign_in sign_in_success", "earn_experience continue_playing"));
    // One for each of the four calls of Show; changing tabs sends none.
    EXPECT_EQ(game.Network().DeliveredEvents("leaderboard_shown").size(), 4);
}

TEST_F(LeaderboardsTest, TheWeeksBoardShowsTheLeagueAndItsZonesAndKeepsItsRowsWhenALoadFails) {
    LaunchAmong(24);
    ReachLevelThree();
    Screen().Show();
    SignIn();
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::None);

    WeeklyBoard& weekly = *Screen().Weekly();
    const QStringList names = Names(weekly.Rows());
    // The 24 rivals and the player. Nell is in the league above and is not listed.
    ASSERT_EQ(names.size(), 25);
    EXPECT_EQ(names.last(), "Ada");
    EXPECT_EQ(Shown(weekly.Rows()).first()->property("look").toInt(), int(LeaderboardPlayerView::Look::First));
    // The lowest league: nobody moves down from it, which the label after place 20 says.
    EXPECT_THAT(Zones(weekly.Rows()), ElementsAre("7", "20"));
    const LeagueHeader& header = *weekly.Header();
    EXPECT_TRUE(header.property("shown").toBool());
    EXPECT_EQ(header.property("relegationZoneText").toString(), "Safe: nobody moves down from here");
    EXPECT_EQ(header.property("promotionRewardText").toString(), "Places 1–7 move up to Silver Moon");
    EXPECT_EQ(header.property("rulesText").toString(),
              "At the week's end the top 7 move up a league and the last 10 move down.");
    // Counted from Wednesday 09:00 to the week's end on Monday the 8th at 08:00.
    EXPECT_EQ(header.property("resetTimerText").toString(), "4d 23h");

    // A board that fails to load leaves the rows drawn; a state that fails leaves even the head hidden.
    game.Network().Fail("getWeeklyLeaderboard", 1);
    Screen().Refresh(true);
    Settle();
    EXPECT_EQ(Names(weekly.Rows()), names);
    EXPECT_TRUE(header.property("shown").toBool());
    EXPECT_TRUE(game.log.Contains("LeaderboardsPopup: unable to load weekly leaderboard. "));
    game.Network().Fail("getLeaderboardStateV3", 1);
    Screen().Refresh(true);
    Settle();
    EXPECT_EQ(Names(weekly.Rows()), names);
    EXPECT_FALSE(header.property("shown").toBool());
    EXPECT_TRUE(game.log.Contains("LeaderboardsPopup: unable to load weekly leaderboard state. "));

    // A blocked rival is left out with his place, and the label of the held zone goes under the place before his.
    auto& social = game.Get<SocialProfilesService>();
    Await(social.EnsurePublicProfileAsync());
    // Searched by rank, not by index, because the rank is what the zone label depends on.
    const auto seventh = std::ranges::find(weekly.Rows()->Rows(), 7, [](const auto* row) { return row->Entry().rank; });
    ASSERT_NE(seventh, weekly.Rows()->Rows().end());
    Await(social.BlockPlayerAsync((*seventh)->Entry().playerId));
    Screen().Show();
    Settle();
    EXPECT_EQ(weekly.Rows()->Rows().size(), 24);
    // The ranks are not renumbered: place 7 is simply missing, so its label moves to 6 while the
    // one under 20 stays.
    EXPECT_THAT(Zones(weekly.Rows()), ElementsAre("6", "20"));

    // A call that never comes back ends, and leaves neither spinner nor blocker.
    game.Network().SetSilent(true);
    Screen().Refresh(true);
    EXPECT_TRUE(Screen().property("loading").toBool());
    // The silent calls have to time out within the 60 seconds that Settle allows.
    Settle();
    game.Network().SetSilent(false);
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::None);
    EXPECT_FALSE(weekly.IsRefreshing());
}

TEST_F(LeaderboardsTest, TheHighestLeagueShowsNoZonesAndKeepsItsTopThirty) {
    // A ladder of two: a week of reading in the lowest league is enough to reach the highest.
    content.Write("Configs/LeaderboardsConfiguration.json", R"({"Leagues": [
        {"Id": "moonstone", "DisplayName": "Moonstone", "RankOneDiamonds": 80, "RankTwoToSevenDiamonds": 50},
        {"Id": "eternal", "DisplayName": "Eternal", "RankOneDiamonds": 200, "RankTwoToSevenDiamonds": 120}],
        "XpRules": [{"EventType": "EpisodeFinished", "Xp": 50}]})");
    QStringList players;
    // With 35 rivals there are more players than the 30 places that are kept, so the cut can be
    // seen.
    for (int i = 1; i <= 35; ++i) {
        players << QString(R"({"id": "E7ERNA1%1", "league": {"id": "eternal", "weeklyXp": %2, "allTimeXp": 0},
            "profile": {"username": "Eternal %3", "playerLevel": 9, "lifetimeXp": 900, "avatarId": 1, "frameId": 0}})")
                       .arg(i, 9, 10, QChar('0'))
                       .arg(5000 - 100 * i)
                       .arg(i);
    }
    content.Write("backend/players.json", "{\"players\": [" + players.join(",").toUtf8() + "]}");
    LaunchAt("03 09:00:00");
    StartAnalytics();
    Screen().Show();
    SignIn();
    ReachLevelThree();
    // The experience was earned after the sign-in had loaded the board, so the screen is opened
    // again to load it.
    Screen().Show();
    Settle();
    ASSERT_TRUE(Screen().LoadedState());
    // The move up next week rests on this experience; without it the rest of the test would check
    // the wrong league.
    ASSERT_GT(Screen().LoadedState()->weeklyXp, 0);

    // The next week, in the highest league, in a game left running: the login's ticket has expired meanwhile.
    Screen().Hide();
    game.clock.SetWallTime(game.clock.WallTime().addDays(7));
    Screen().Show();
    Settle();
    // A state at all means that the expired login was renewed on the way.
    ASSERT_NE(Screen().LoadedState(), nullptr);
    ASSERT_EQ(Screen().LoadedState()->leagueId, "eternal");
    WeeklyBoard& weekly = *Screen().Weekly();
    EXPECT_EQ(Names(weekly.Rows()).size(), 30);
    EXPECT_THAT(Zones(weekly.Rows()), IsEmpty());
    EXPECT_FALSE(weekly.property("promotionLabelShown").toBool());
    const LeagueHeader& header = *weekly.Header();
    EXPECT_EQ(header.property("rulesText").toString(),
              "The top 30 keep their place in the highest league; from place 31 on, readers move down.");
    EXPECT_EQ(header.property("promotionRewardText").toString(), "Places 1–7 win diamonds and the crown of the week");
}

TEST_F(LeaderboardsTest, AStateAndABoardOfDifferentWeeksAreBothLoadedOnceMore) {
    // Half an hour before the week's end.
    LaunchAmong(12, "08 07:30:00");
    ReachLevelThree();
    Screen().Show();
    SignIn();
    // Opening and signing in have already made such calls, so the ones that follow are counted
    // from here.
    const qsizetype states = Calls("getLeaderboardStateV3");
    const qsizetype boards = Calls("getWeeklyLeaderboard");

    // The week ends on the backend between the state and the board.
    bool moved = false;
    const auto connection = QObject::connect(&game.Network(), &WatchedTransport::OnSending, [&] {
        // The flag lets the clock jump once only. Otherwise the state call of the repeated load
        // would move it by another hour.
        if (moved || !game.Network().Calls().last().request.url.path().endsWith("getLeaderboardStateV3")) return;
        moved = true;
        // An hour from about 07:30 passes the week's end at 08:00.
        game.clock.SetWallTime(game.clock.WallTime().addSecs(3600));
    });
    Screen().Refresh(true);
    Settle();
    // The handler refers to locals of this test, so it must not outlive them on the network
    // object, which belongs to the fixture.
    QObject::disconnect(connection);
    // The mismatched pair and one repeat of both. A third would mean that the reload does not
    // settle.
    EXPECT_EQ(Calls("getLeaderboardStateV3") - states, 2);
    EXPECT_EQ(Calls("getWeeklyLeaderboard") - boards, 2);
    EXPECT_EQ(Screen().LoadedState()->weekKey, "2027-03-08");
}

TEST_F(LeaderboardsTest, TheFriendsTabWaitsForItsFirstLoadBeforeItAsksForFriendsAndAsksAgainWhenTheLastIsBlocked) {
    LaunchAmong(3);
    ReachLevelThree();
    Screen().Show();
    SignIn();
    Screen().ShowFriends();
    // Until the first load is done it is not known whether there are friends, so the tab shows its
    // spinner and no blocker.
    EXPECT_TRUE(Screen().Friends()->IsLoading());
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::None);
    Settle();
    // The player's own row is always on the board, so a board with nobody else on it is what asks
    // for friends.
    EXPECT_THAT(Names(Screen().Friends()->Rows()), ElementsAre("Ada"));
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::FindFriends);
    // This is the blocker's own way out, reported as "show_global" below.
    Screen().ShowGlobalFromFriendsPopup();
    EXPECT_EQ(Screen().CurrentSocialTab(), LeaderboardsPopup::SocialTab::Global);
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::None);

    // A friend who follows back: both on the friends board, each with their league.
    auto& social = game.Get<SocialProfilesService>();
    Await(social.EnsurePublicProfileAsync());
    // Nell already follows the player in the backend's data, so following her makes the two
    // friends.
    Await(social.SetFollowingAsync("FR1END0000000001", true));
    Screen().ShowFriends();
    Screen().Show();
    Settle();
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::None);
    const auto friends = Shown(Screen().Friends()->Rows());
    ASSERT_EQ(friends.size(), 2);
    // Her 4000 weekly points put her above the player, although she is in another league.
    EXPECT_EQ(friends.first()->property("name").toString(), "Nell");
    EXPECT_EQ(friends.first()->property("leagueText").toString(), "Silver Moon");
    EXPECT_THAT(Sent("leaderboard_blocker_closed"), ElementsAre("sign_in sign_in_success", "find_friends show_global"));

    // Blocked, the friend is one no more, and the tab asks for friends again.
    Await(social.BlockPlayerAsync("FR1END0000000001"));
    // Read straight after the call without Settle: the row goes with the block and does not wait
    // for another load.
    EXPECT_THAT(Names(Screen().Friends()->Rows()), ElementsAre("Ada"));
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::FindFriends);
}

// The testers' boards: made-up groups of each size, in front of whatever the player lacks to see a real one, each
// through the cheat menu's button for it.
TEST_F(LeaderboardsTest, ATestBoardShowsItsMadeUpPlayersWithoutABlockerUntilTheScreenRefreshes) {
    LaunchAmong(3);
    CheatScreenTests tests(game.Get<novel::Navigator>());
    WeeklyBoard& weekly = *Screen().Weekly();
    const LeagueHeader& header = *weekly.Header();
    // Goes through the sizes the cheat menu itself offers, so a size added there is checked as
    // well.
    for (const int players : CheatScreenTests::PlayerCounts()) {
        tests.TestPlayers(players);
        EXPECT_EQ(Shown(weekly.Rows()).size(), players) << "the button of " << players;
    }
    // 8 and 21 are the smallest sizes with a row below places 7 and 20, where the labels stand. A
    // single player gets no label.
    const struct {
        int players;
        QStringList zones;
    } boards[] = {{1, {}}, {8, {"7"}}, {21, {"7", "20"}}, {30, {"7", "20"}}};
    for (const auto& [players, zones] : boards) {
        SCOPED_TRACE(players);
        tests.TestPlayers(players);
        EXPECT_TRUE(Screen().Visible());
        EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::None) << "not signed in, at level 1";
        EXPECT_TRUE(Screen().property("weeklyRowsShown").toBool());
        EXPECT_TRUE(header.property("shown").toBool());
        EXPECT_EQ(header.property("promotionRewardText").toString(), "Places 1–7 move up to Silver Moon");
        const QList<LeaderboardPlayerView*> rows = Shown(weekly.Rows());
        ASSERT_EQ(rows.size(), players);
        const LeaderboardPlayerView& first = *rows.first();
        // The leader is the same made-up player whatever the size of the board.
        EXPECT_EQ(std::tuple(first.Entry().rank, first.Entry().playerLevel, first.Entry().xp), std::tuple(1, 22, 4850));
        EXPECT_EQ(first.property("look").toInt(), int(LeaderboardPlayerView::Look::First));
        EXPECT_THAT(Zones(weekly.Rows()), testing::ElementsAreArray(zones));
        // The player's own row is the twelfth, so the boards of 1 and 8 have none.
        for (const LeaderboardPlayerView* row : rows) EXPECT_EQ(row->IsOwn(), row->Entry().rank == 12);
    }

    tests.TestEternalLeague();
    EXPECT_EQ(Shown(weekly.Rows()).size(), 30);
    EXPECT_EQ(Shown(weekly.Rows()).last()->Entry().leagueId, "eternal");
    EXPECT_THAT(Zones(weekly.Rows()), IsEmpty());
    EXPECT_EQ(header.property("rulesText").toString(),
              "The top 30 keep their place in the highest league; from place 31 on, readers move down.");

    // The next opening brings the real board back, with what stands in front of it.
    Screen().Show();
    EXPECT_FALSE(Screen().IsShowingTestBoard());
    EXPECT_EQ(Blocker(), LeaderboardBlockers::Blocker::SignIn);
    EXPECT_FALSE(Screen().property("weeklyRowsShown").toBool());
}

TEST_F(LeaderboardsTest, ATestBoardKeepsThePlayersOwnLookAndOutlivesALoadBegunBeforeIt) {
    LaunchAmong(5);
    ReachLevelThree();
    Screen().Show();
    SignIn();
    WeeklyBoard& weekly = *Screen().Weekly();
    ASSERT_EQ(Names(weekly.Rows()).size(), 6);

    // This load is still under way when the test board is put up. Its answer arrives during Settle
    // and must not replace the made-up rows.
    Screen().Refresh(true);
    ASSERT_TRUE(weekly.IsRefreshing());
    Screen().TestPlayers(30);
    Settle();
    const QStringList names = Names(weekly.Rows());
    ASSERT_EQ(names.size(), 30);
    // Index 11 is place 12, the player's own, which carries the real name and look among the
    // made-up ones.
    EXPECT_EQ(names[11], "Ada");
    EXPECT_EQ(Shown(weekly.Rows())[11]->property("look").toInt(), int(LeaderboardPlayerView::Look::Current));
    EXPECT_FALSE(names.contains("Rival 1"));

    Screen().ShowFriends();
    Screen().ShowGlobal();
    Settle();
    EXPECT_THAT(Names(weekly.Rows()), testing::Contains("Rival 1")) << "another tab ends the test board";

    // The all-time and friends' buttons show the backend's boards, each on its own tab.
    CheatScreenTests tests(game.Get<novel::Navigator>());
    tests.TestAllTimeTop100();
    Settle();
    EXPECT_EQ(Screen().CurrentBoardTab(), LeaderboardsPopup::BoardTab::AllTime);
    // Five rivals, Nell and the player: the all-time board is not split by league.
    EXPECT_EQ(Screen().AllTime()->Rows()->Rows().size(), 7);
    tests.TestFriends9Players();
    Settle();
    EXPECT_EQ(std::pair(Screen().CurrentBoardTab(), Screen().CurrentSocialTab()),
              std::pair(LeaderboardsPopup::BoardTab::Weekly, LeaderboardsPopup::SocialTab::Friends));
    // The player follows nobody in this test, so the backend's friends board has just the own row.
    EXPECT_THAT(Names(Screen().Friends()->Rows()), ElementsAre("Ada"));
}

// The player, last of all, is the 92nd or the 112th.
class AllTimeTest : public LeaderboardsTest, public testing::WithParamInterface<int> {};

TEST_P(AllTimeTest, ThePlayerInTheFirstHundredIsScrolledToAndOneBelowIsPinnedUnderTheBoard) {
    const int rivals = GetParam();
    LaunchAmong(rivals);
    ReachLevelThree();
    Screen().Show();
    SignIn();
    QList<int> scrolledTo;
    // Connected before the tab is opened, because the board asks for the scroll during the load
    // and does not repeat it.
    QObject::connect(Screen().AllTime(), &AllTimeBoard::scrollToRow, [&](int index) { scrolledTo << index; });
    Screen().ShowAllTime();
    Settle();

    AllTimeBoard& board = *Screen().AllTime();
    // The rivals, Nell and the player: 90 rivals make the player 92nd, and 110 make the player
    // 112th.
    const int place = rivals + 2;
    EXPECT_EQ(board.Rows()->Rows().size(), std::min(place, AllTimeBoard::Limit));
    if (place <= AllTimeBoard::Limit) {
        EXPECT_FALSE(board.PinnedRow());
        // The signal carries an index, so place 92 is row 91.
        EXPECT_THAT(scrolledTo, ElementsAre(place - 1));
        EXPECT_TRUE(board.Rows()->Rows()[place - 1]->IsOwn());
    } else {
        ASSERT_TRUE(board.PinnedRow());
        // Below the limit the player is not among the board's rows, so the place is read from the
        // separate pinned row.
        EXPECT_EQ(board.PinnedRow()->property("rankText").toString(), "#" + QString::number(place));
        EXPECT_THAT(scrolledTo, IsEmpty());
    }
    // The first three are outlined, more faintly each.
    QList<double> outlines;
    for (const LeaderboardPlayerView* row : board.Rows()->Rows().first(4))
        outlines << row->property("outlineAlpha").toDouble();
    EXPECT_THAT(outlines, ElementsAre(1.0, 0.7, 0.5, 0.0));
}

// One count on each side of the board's limit, so that both branches run.
INSTANTIATE_TEST_SUITE_P(Places, AllTimeTest, testing::Values(90, 110));

TEST_F(LeaderboardsTest, ARowOpensItsPlayersProfileUnlessItIsPrivateOrTheOwnAndGoesOnceThePlayerIsBlocked) {
    LaunchAmong(5);
    ReachLevelThree();
    Screen().Show();
    SignIn();
    // Looks the row up anew at each call, since blocking changes the rows, and gives null when no
    // shown row has the name. A name used directly must therefore be on the board.
    const auto rowOf = [&](const QString& name) {
        const auto rows = Shown(Screen().Weekly()->Rows());
        const auto found =
            std::ranges::find(rows, name, [](const auto* row) { return row->property("name").toString(); });
        return found == rows.end() ? nullptr : *found;
    };
    auto& profile = *game.FindUI<PublicProfile>();
    rowOf("Ada")->OpenPublicProfile();
    EXPECT_FALSE(profile.Visible());
    // The last of the five rivals is the private one, and a message takes the place of the
    // profile.
    rowOf("Rival 5")->OpenPublicProfile();
    EXPECT_FALSE(profile.Visible());
    EXPECT_EQ(game.FindUI<ToastUI>()->property("message").toString(), "This profile is private.");

    LeaderboardPlayerView* rival = rowOf("Rival 1");
    rival->OpenPublicProfile();
    EXPECT_TRUE(profile.Visible());
    Await(game.Get<SocialProfilesService>().BlockPlayerAsync(rival->Entry().playerId));
    EXPECT_FALSE(rowOf("Rival 1"));
    // Five rivals and the player make six, less the blocked one.
    EXPECT_EQ(Shown(Screen().Weekly()->Rows()).size(), 5);
}

// The dots count towards the limit: 27 letters in a row of 26 keep 23 and gain three dots, while
// exactly 26 stay as they are. With 18 the name keeps 15 characters, the space included.
TEST(LeaderboardPlayerViewTest, ANameLongerThanItsRowEndsInDotsAtExactlyTheRowsLength) {
    const struct {
        QString name;
        int maxLength;
        QString shown;
    } cases[] = {
        {"", 26, ""},
        {QString(26, 'a'), 26, QString(26, 'a')},
        {QString(27, 'a'), 26, QString(23, 'a') + "..."},
        {"Penelope Ravenscroft-Hale", 18, "Penelope Ravens..."},
    };
    for (const auto& [name, maxLength, shown] : cases) {
        EXPECT_EQ(LeaderboardPlayerView::TruncateName(name, maxLength), shown) << name.toStdString();
    }
}
