// The weekly leagues as players' games use them: the week and its key, the experience that events earn, the groups and
// their boards, the week's end on the backend's clock and the results it leaves, and the sample rivals of the content.

#include <nlohmann/json.hpp>
#include <set>

#include "Players.h"

namespace {

using namespace std::chrono;

// Moves a clock of its own through weeks of league play and reads back what the backend makes of
// them. Experience comes in through Xp or, under the debug rules, through Command; State then
// gives one player's standing with an unseen result if there is one, and Weekly the board of that
// player's group. Boards get their other rows from rivals in the content, which UseRivals swaps
// for a short list so that ranks can be worked out by hand. Outside the test commands nothing
// tells the backend that a week is over: a test moves `now` past the boundary and asks again.
constexpr const char* kWeekKey = "2030-03-04";         // a Monday
constexpr const char* kFriendly = "5C2E8B1D7A4F9036";  // a rival of the content who follows back

// The all-time figure is ten times the weekly one, so 100 a week stands for 1000 earned before.
Json Rival(const std::string& id, const std::string& league, int weeklyXp, bool followsBack = false) {
    return {{"id", id},
            {"followsBack", followsBack},
            {"league", {{"id", league}, {"weeklyXp", weeklyXp}, {"allTimeXp", weeklyXp * 10}}},
            {"profile",
             {{"username", "Rival " + id}, {"playerLevel", 5}, {"lifetimeXp", 900}, {"avatarId", 1}, {"frameId", 0}}}};
}

// Rivals of a league with the weekly experience given, named by league and place.
void AddRivals(Json& players, const std::string& league, const std::vector<int>& weeklyXp) {
    for (size_t place = 0; place < weeklyXp.size(); ++place) {
        // Ids count from 1, as in moonstone1, so rivals with equal experience still differ.
        players.push_back(Rival(league + std::to_string(place + 1), league, weeklyXp[place]));
    }
}

class Leagues : public Players {
protected:
    Leagues() {
        // Reads the field on each call, so a test moves the backend's time by assigning `now`,
        // without a restart. The field has its value before this body runs.
        backend.options.clock = [this] { return now; };
        backend.options.limits.ticketHours = 24 * 365;  // the weeks go by in one session
        backend.Restart();
    }

    // Has the backend start on these sample players instead of the content's.
    void UseRivals(const Json& players) {
        // The new list is put in place before the restart, so that the backend starts on it;
        // options set before this call take effect then too.
        backend.ReplaceContent("backend/players.json", QByteArray::fromStdString(Json{{"players", players}}.dump()));
        backend.Restart();
    }

    // An event is known by type and id together: story:2:1 counts once as finished and again as
    // replayed.
    Json Xp(const Session& player, const std::string& type, const std::string& id) {
        return Call("addLeaderboardXpV3", player, {{"eventType", type}, {"eventId", id}});
    }
    Json State(const Session& player) { return Call("getLeaderboardStateV3", player, Json::object()); }
    Json Weekly(const Session& player) { return Call("getWeeklyLeaderboard", player, Json::object()); }
    Json Command(const Session& player, const std::string& command) {
        // Claims a debug build each time; the backend has to decide by its own option.
        return Call("leaderboardTestCommandV3", player, {{"command", command}, {"isDebugBuild", true}});
    }
    // A player at level 3 with the league experience of these achievements, each worth 100.
    Session Competitor(const std::string& device, int achievements) {
        const Session player = Publisher(device, device);
        for (int one = 0; one < achievements; ++one) Xp(player, "AchievementUnlocked", std::to_string(one));
        return player;
    }
    void MarkAllSeen(const Session& player) {
        // State shows one unseen result at a time, so this marks it and asks again until none is
        // left. If a mark did not take, the loop would not end.
        for (Json state = State(player); state.contains("pendingResult"); state = State(player)) {
            Call("markLeaderboardResultSeen", player, {{"weekKey", state["pendingResult"]["weekKey"]}});
        }
    }
    static std::vector<std::string> Ids(const Json& board) {
        std::vector<std::string> ids;
        for (const Json& row : board["entries"]) ids.push_back(row["playerId"]);
        return ids;
    }

    // Monday at 10:00 UTC, two hours into the week.
    system_clock::time_point now = sys_days(2030y / 3 / 4) + 10h;
};

TEST_F(Leagues, AWeekBeginsOnMondayAtEightUtcOrDailyUnderTheDebugRules) {
    // Each kind of boundary is tried one minute before eight and at eight. On Wednesday 6 March at
    // 07:59 the day-long period is still that of the 5th.
    const struct {
        bool dayLong;
        sys_days day;
        minutes time;
        const char *key, *end;
    } cases[] = {
        {false, 2030y / 3 / 10, 7h + 59min, "2030-03-04", "2030-03-11T08:00:00Z"},  // a Sunday
        {false, 2030y / 3 / 11, 7h + 59min, "2030-03-04", "2030-03-11T08:00:00Z"},
        {false, 2030y / 3 / 11, 8h, "2030-03-11", "2030-03-18T08:00:00Z"},
        {true, 2030y / 3 / 6, 7h + 59min, "2030-03-05", "2030-03-06T08:00:00Z"},
        {true, 2030y / 3 / 6, 8h, "2030-03-06", "2030-03-07T08:00:00Z"},
    };
    for (const auto& week : cases) {
        backend.options.debugMode = week.dayLong;
        backend.Restart();
        now = week.day + week.time;
        const Json state = State(LogIn("ada"));
        EXPECT_EQ(state["weekKey"], week.key) << week.end;
        EXPECT_EQ(state["periodEndUtc"], week.end);
    }
}

TEST_F(Leagues, EachEventCountsOnceWithinItsWeeklyLimitFromLevelThree) {
    const Session ada = LogIn("ada");
    const Json early = Xp(ada, "EpisodeFinished", "story:2:1");
    EXPECT_TRUE(early["success"] == false && early["skipped"] == true && early["state"]["eligible"] == false)
        << "below level 3 by the backend's count";
    // The event refused above opens the table again and earns its 50, so a refusal does not use it
    // up.
    ReachLevelThree(ada);

    // Days count from Monday 4 March, each at 10:00, so day 7 is two hours into the next week.
    // There the replay limits start afresh, while a finished episode stays counted.
    const struct {
        int day;
        const char *type, *id;
        int added;
    } events[] = {
        {0, "EpisodeFinished", "story:2:1", 50},
        {0, "EpisodeFinished", "story:2:1", 0},  // already counted
        {0, "EpisodeReplayed", "story:2:1", 25},
        {1, "EpisodeReplayed", "story:2:1", 0},  // a replay counts once a week
        {1, "NovelReplayed", "a", 300},
        {2, "NovelReplayed", "b", 300},
        {2, "NovelReplayed", "c", 0},  // two a week
        {3, "ArtUnlocked", "story:2:1:1", 20},
        {3, "Cheat", "x", 0},
        {7, "EpisodeReplayed", "story:2:1", 25},  // the next week
        {7, "EpisodeFinished", "story:2:1", 0},
        {8, "NovelReplayed", "d", 300},
    };
    int weekly = 0;
    for (const auto& event : events) {
        now = sys_days(2030y / 3 / 4) + days(event.day) + 10h;
        const Json answer = Xp(ada, event.type, event.id);
        SCOPED_TRACE(answer.dump());
        EXPECT_EQ(answer["addedXp"], event.added);
        // A repeat or an unknown type is skipped and yet succeeds, unlike the call below level 3.
        EXPECT_EQ(answer["skipped"], event.added == 0);
        EXPECT_EQ(answer["success"], true);
        // Day 3 ends at 50 + 25 + 300 + 300 + 20 = 695. The one event of day 7 that adds anything
        // starts the sum again at 25, and day 8 brings it to 325.
        weekly = event.day == 7 && event.added ? event.added : weekly + event.added;
        EXPECT_EQ(answer["state"]["weeklyXp"], weekly);
    }

    Call("setLeaderboardOptOut", ada, {{"optOut", true}});
    const Json out = Xp(ada, "ArtUnlocked", "story:2:1:2");
    EXPECT_TRUE(out["skipped"] == true && out["state"]["optOut"] == true && out["state"]["eligible"] == false);
    Call("setLeaderboardOptOut", ada, {{"optOut", false}});
    EXPECT_EQ(Xp(ada, "ArtUnlocked", "story:2:1:2")["addedXp"], 20) << "an event skipped then was never counted";
}

TEST_F(Leagues, TheWeekEndsByItselfAndMovesEachPlayerByTheirPlace) {
    Json players = Json::array();
    // By the week's end the board reads 1000 Cara, 700, 600, 500, 400 Ada, 400, 300, 200, 100 Bea,
    // 100. Equal amounts rank by who reached them first.
    AddRivals(players, "moonstone", {700, 600, 500, 400, 300, 200, 100});
    AddRivals(players, "silverMoon", std::vector<int>(25, 500));
    UseRivals(players);
    const Session ada = Competitor("ada", 4);     // 400: fifth, before the rival who gets there later
    const Session bea = Competitor("bea", 1);     // 100: ninth
    const Session cara = Competitor("cara", 10);  // 1000: first
    const Session dan = LogIn("dan");             // takes no part
    EXPECT_EQ(State(ada)["rank"], 2) << "on the first day the rivals are behind";

    // Monday 11 March at 10:00; asking for the state is enough to see the old week settled.
    now += days(7);
    const Json ended = State(ada);
    EXPECT_EQ(ended["weekKey"], "2030-03-11");
    EXPECT_EQ(ended["weeklyXp"], 0);
    Json promoted =
        Json::parse(R"({"resultId": "", "weekKey": "2030-03-04", "leagueId": "moonstone", "nextLeagueId": "silverMoon",
        "rank": 5, "weeklyXp": 400, "promotionXpThreshold": 301, "diamonds": 50, "frameId": -1, "frameAlias": "",
        "avatarAlias": "", "promoted": true, "demoted": false, "seen": false})");
    // The id is the backend's to choose, so it is copied; comparing the whole object then also
    // catches a field too many or too few. The threshold of 301 is one more than the 300 in
    // seventh place.
    promoted["resultId"] = ended["pendingResult"]["resultId"];
    EXPECT_EQ(ended["pendingResult"], promoted);
    EXPECT_EQ(ended["leagueId"], "silverMoon");

    const Json first = State(cara)["pendingResult"];
    EXPECT_TRUE(first["rank"] == 1 && first["diamonds"] == 80 && first["frameId"] == 25 &&
                first["frameAlias"] == "moonstone_frame");
    const Json held = State(bea)["pendingResult"];
    EXPECT_TRUE(held["rank"] == 9 && held["promoted"] == false && held["demoted"] == false && held["diamonds"] == 0)
        << "nobody goes down from the lowest league";
    EXPECT_FALSE(State(dan).contains("pendingResult"));
    EXPECT_NE(first["resultId"], held["resultId"]);

    // Restarting before the marking shows that unseen results outlast a restart.
    backend.Restart();
    promoted["seen"] = true;
    EXPECT_EQ(Call("markLeaderboardResultSeen", ada, {{"weekKey", kWeekKey}}), promoted);
    EXPECT_EQ(Call("markLeaderboardResultSeen", ada, {{"weekKey", kWeekKey}}), promoted) << "a repeat changes nothing";
    EXPECT_EQ(Call("markLeaderboardResultSeen", ada, {{"weekKey", "2030-03-11"}}), "NOT_FOUND");
    EXPECT_FALSE(State(ada).contains("pendingResult"));

    Xp(ada, "EpisodeFinished", "story:2:1");  // 50, below every rival of the new league
    // Two boundaries pass, on 18 and 25 March. The result is that of the first week, 26th behind
    // 25 rivals; Cara shares the league but earned nothing in it and takes no place.
    now += days(14);                          // and a week without any
    const Json down = State(ada);
    EXPECT_TRUE(down["pendingResult"]["rank"] == 26 && down["pendingResult"]["demoted"] == true &&
                down["pendingResult"]["nextLeagueId"] == "moonstone");
    EXPECT_EQ(down["leagueId"], "moonstone") << "a week without league experience moves nobody";
}

TEST_F(Leagues, InTheHighestLeagueTheFirstThirtyStay) {
    // Set before UseRivals restarts the backend, which then runs day-long periods.
    backend.options.debugMode = true;
    Json players = Json::array();
    AddRivals(players, "eternal", std::vector<int>(29, 500));
    UseRivals(players);
    const Session ada = Publisher("ada", "Ada");
    const Session bea = Publisher("bea", "Bea");
    for (const Session& player : {ada, bea}) {
        // Seven steps lead from the lowest of the eight leagues to the highest.
        for (int league = 0; league < 7; ++league) EXPECT_EQ(Command(player, "promote")["success"], true);
        EXPECT_EQ(State(player)["leagueId"], "eternal");
        // Each promotion leaves an unseen result, which State could otherwise still show after the
        // day ends.
        MarkAllSeen(player);
    }
    // At 100 a command Ada has 200 and Bea 100, behind 29 rivals with 500, so they come 30th and
    // 31st.
    Command(ada, "addXp");
    Command(ada, "addXp");
    Command(bea, "addXp");

    now += days(1);
    const Json stays = State(ada)["pendingResult"];
    EXPECT_TRUE(stays["rank"] == 30 && stays["demoted"] == false && stays["nextLeagueId"] == "eternal");
    const Json goes = State(bea)["pendingResult"];
    EXPECT_TRUE(goes["rank"] == 31 && goes["demoted"] == true && goes["nextLeagueId"] == "eclipse");
}

TEST_F(Leagues, TestCommandsRunOnlyUnderTheBackendsOwnDebugRules) {
    const Session ada = Publisher("ada", "Ada");
    EXPECT_EQ(Command(ada, "promote"), "PERMISSION_DENIED") << "whatever the game says of its build";
    EXPECT_EQ(State(ada)["leagueId"], "moonstone");

    backend.options.debugMode = true;
    backend.Restart();
    EXPECT_EQ(Command(ada, "finishPeriod")["success"], false) << "nothing to finish before any experience";
    EXPECT_EQ(Command(ada, "addXp")["state"]["weeklyXp"], 100);
    const Json promoted = Command(ada, "promote");
    EXPECT_TRUE(promoted["result"]["rank"] == 1 && promoted["result"]["promoted"] == true);
    EXPECT_EQ(promoted["state"]["leagueId"], "silverMoon");
    EXPECT_EQ(promoted["state"]["weeklyXp"], 0) << "the rest of the week is played in the new league";
    EXPECT_EQ(promoted["state"]["pendingResult"], promoted["result"]);
    Command(ada, "addXp");  // into the group of Silver Moon's 22 rivals
    // With 22 rivals Ada makes 23 players, so 21st to 23rd are the places that go down.
    const Json demoted = Command(ada, "demote");
    EXPECT_TRUE(demoted["result"]["rank"] == 21 && demoted["result"]["demoted"] == true &&
                demoted["state"]["leagueId"] == "moonstone")
        << "the first place that goes down";
    EXPECT_EQ(Command(ada, "rewind"), "INVALID_ARGUMENT");
}

TEST_F(Leagues, BoardsRankTheGroupTheFriendsAndAllTimeAndLeaveOutBlocks) {
    now = sys_days(2030y / 3 / 10) + 20h;  // late in the week, when the rivals have most of theirs
    Json players = Json::array();
    AddRivals(players, "moonstone", std::vector<int>(38, 100));
    // Plays in another league, so this rival is on no moonstone board but does count for friends
    // and for all time.
    players.push_back(Rival("friendly", "twilight", 250, true));
    UseRivals(players);
    const Session ada = Competitor("ada", 5);
    const Session bea = Publisher("bea", "Bea");
    // These are 38 rivals and Ada; Bea has no experience yet and is not counted.
    const Json before = Weekly(bea);
    EXPECT_EQ(before["totalPlayers"], 39) << "Bea sees the group that she would join";
    EXPECT_FALSE(before.contains("playerEntry"));

    Xp(bea, "EpisodeFinished", "story:2:1");
    const Json board = Weekly(bea);
    EXPECT_EQ(board["groupId"], std::string("moonstone-") + kWeekKey + "-1");
    EXPECT_EQ(board["groupId"], State(bea)["groupId"]);
    ASSERT_EQ(board["entries"].size(), 40);
    Json row = Json::parse(
        R"({"playerId": "", "username": "ada", "avatarId": 3, "frameId": 27, "isPrivate": false, "playerLevel": 3,
        "leagueId": "moonstone", "xp": 500, "rank": 1})");
    row["playerId"] = ada.player;
    EXPECT_EQ(board["entries"][0], row);
    EXPECT_EQ(board["playerEntry"], board["entries"][39]) << "Bea's 50 is last";
    // Bea took the fortieth place in the first group, so Cara opens the second.
    EXPECT_EQ(Xp(Competitor("cara", 1), "EpisodeFinished", "a")["state"]["groupId"],
              std::string("moonstone-") + kWeekKey + "-2")
        << "a group holds 40";

    Call("blockPlayer", bea, {{"targetPlayerId", ada.player}});
    // A block hides the two from each other but keeps both counted: Bea's first row is now rank 2,
    // and Ada gets 39 rows of 40 players.
    EXPECT_EQ(Weekly(bea)["entries"][0]["rank"], 2) << "places stay";
    EXPECT_EQ(Weekly(ada)["totalPlayers"], 40);
    EXPECT_EQ(Weekly(ada)["entries"].size(), 39);

    const Session dan = Publisher("dan", "Dan");
    for (const Session& one : {ada, dan})
        Call("setFollowingV3", one, {{"targetPlayerId", "friendly"}, {"follow", true}});
    Call("setFollowingV3", ada, {{"targetPlayerId", dan.player}, {"follow", true}});
    // Only follows in both directions make friends, and Dan is listed without any experience.
    const Json friends = Call("getFriendsLeaderboardV3", dan, Json::object());
    EXPECT_EQ(Ids(friends), (std::vector<std::string>{"friendly", dan.player})) << "Ada follows Dan, not back";
    EXPECT_EQ(friends["entries"][0]["leagueId"], "twilight");

    // Offset 1 skips the first place, the twilight rival with at least 2500, so the two rows are
    // ranks 2 and 3.
    const Json page = Call("getAllTimeLeaderboardV3", ada, {{"limit", 2}, {"offset", 1}});
    ASSERT_EQ(page["entries"].size(), 2);
    EXPECT_EQ(page["entries"][1]["rank"], 3);
    // A moonstone rival brings 1000 from earlier weeks, so more than that shows that this week is
    // added.
    EXPECT_GT(page["entries"][0]["xp"], 1000) << "the rival's weeks before and this one's so far";
    EXPECT_EQ(page["playerEntry"]["rank"], 40) << "after the rivals, whose weeks before count";
    EXPECT_EQ(page["totalPlayers"], 42) << "Dan has earned nothing";
    EXPECT_EQ(Call("getAllTimeLeaderboardV3", ada, {{"limit", 101}}), "INVALID_ARGUMENT");
}

TEST_F(Leagues, EveryCallNeedsTheTicketOfThePlayerItNames) {
    const Session ada = Publisher("ada", "Ada");
    const Session bea = Publisher("bea", "Bea");
    const Json data = {{"eventType", "AchievementUnlocked"},
                       {"eventId", "1"},
                       {"weekKey", kWeekKey},
                       {"optOut", true},
                       {"command", "addXp"}};
    for (const char* function :
         {"getLeaderboardStateV3", "getWeeklyLeaderboard", "getAllTimeLeaderboardV3", "getFriendsLeaderboardV3",
          "addLeaderboardXpV3", "markLeaderboardResultSeen", "setLeaderboardOptOut", "leaderboardTestCommandV3"}) {
        EXPECT_EQ(Call(function, {ada.player, bea.ticket}, data), "PERMISSION_DENIED") << function;
        // The test command is not allowed under these options in any case, yet a forged ticket
        // still gives UNAUTHENTICATED, so the ticket is checked first.
        EXPECT_EQ(Call(function, {ada.player, "forged"}, data), "UNAUTHENTICATED") << function;
    }
    // The refused calls included one that adds experience and one that opts out; neither may have
    // taken hold.
    const Json state = State(ada);
    EXPECT_TRUE(state["weeklyXp"] == 0 && state["optOut"] == false);
}

// The content's own rivals, at the first hour of a week and on.
TEST_F(Leagues, TheSeededRivalsKeepEveryLeaguesBoardAliveThroughTheWeek) {
    now = sys_days(2030y / 3 / 4) + 8h + 30min;
    const Session ada = Publisher("ada", "Ada");
    Xp(ada, "EpisodeFinished", "story:2:1");
    const Json board = Weekly(ada);
    EXPECT_GT(board["totalPlayers"], 30);
    bool anyPrivate = false;
    for (const Json& row : board["entries"]) anyPrivate |= row["isPrivate"] == true;
    EXPECT_TRUE(anyPrivate);

    const Json allTime = Call("getAllTimeLeaderboardV3", ada, {{"limit", 100}});
    EXPECT_GT(allTime["totalPlayers"], 100);
    std::set<std::string> leagues;
    // Looks at the first hundred rows only, so each league needs a player among them.
    for (const Json& row : allTime["entries"]) leagues.insert(row["leagueId"]);
    EXPECT_EQ(leagues.size(), 8) << "every league has rivals";

    // Ada's 50 is in each sum, so growth can come only from the rivals.
    const auto total = [](const Json& rows) {
        int sum = 0;
        for (const Json& row : rows["entries"]) sum += row["xp"].get<int>();
        return sum;
    };
    const int first = total(board);
    now += days(3);
    const int middle = total(Weekly(ada));
    // Monday 11 March at 07:59, the last minute of the week; four full days would land in the next
    // one.
    now += days(4) - 31min;
    EXPECT_LT(first, middle);
    EXPECT_LT(middle, total(Weekly(ada)));

    EXPECT_NE(std::ranges::count(Ids(board), kFriendly), 0);
    Call("setFollowingV3", ada, {{"targetPlayerId", kFriendly}, {"follow", true}});
    EXPECT_EQ(Ids(Call("getFriendsLeaderboardV3", ada, Json::object())).size(), 2) << "the friendly rival follows back";
    const Json profile = Profile(ada, kFriendly);
    EXPECT_EQ(profile["leagueId"], "moonstone");
    EXPECT_GT(profile["weeklyXp"], 0);
}

}  // namespace
