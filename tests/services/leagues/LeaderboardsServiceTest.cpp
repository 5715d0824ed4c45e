// The leaderboards service over a network that answers when the test says: the competition week on the device's clock,
// what it caches and drops, the events it sends or skips, and the profile service's forwarding of confirmed grants.

#include <nlohmann/json.hpp>

#include "../social/SocialTest.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/PlayerState.h"

namespace {

// The offset in the text is honoured before the change to UTC: "2027-01-04T10:00:00+05:00" becomes
// 05:00 of the same day. Comparing two results therefore compares moments, not spellings.
QDateTime Utc(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

// The %1 takes the week key. The text is a whole JSON object, so a test can also nest it as the
// "state" member of a larger answer.
constexpr auto kState = R"({"enabled": true, "eligible": true, "weekKey": "%1", "leagueId": "twilight",
    "groupId": "g1", "weeklyXp": 120, "rank": 4})";

class LeaderboardsServiceTest : public SocialTest {
protected:
    // The clock and withLeagues are set before Start, so the engine comes up with them in place.
    // The date is a Wednesday in the week keyed 2026-12-28. Level 3 matters too: events go out at
    // that level, while at level 2 they are skipped.
    LeaderboardsServiceTest() {
        SetNow("2026-12-30T12:00:00Z");
        withLeagues = true;
        Start();
        LogIn();
        PlayerState::SetPlayerLevel(3);
    }

    void SetNow(const QString& utc) { device.clock.SetWallTime(Utc(utc)); }

    LeaderboardsService& Leagues() { return engine->Get<LeaderboardsService>(); }

    // Answers the next call of that function with a state of the week.
    void AnswerState(const QString& function, const QString& weekKey) {
        Answer(function, QString(kState).arg(weekKey).toUtf8());
    }

    qsizetype Calls(const QString& function) const { return Sent(function).size(); }
};

// An empty or unreadable end from the backend falls back to the computed one. A readable one is
// taken as it is, even when it lies a year in the past, as in the fifth case.
TEST_F(LeaderboardsServiceTest, TheWeekBeginsOnMondayAtEightUtcAndTheBackendsEndWins) {
    struct Case {
        const char* now;
        const char* serverEnd;
        const char* end;
    };
    // The fourth case is 05:00 UTC, still before eight, so the old week holds although the text
    // says ten. The sixth ends at 15:30 two hours ahead of UTC, hence 13:30. "next monday" cannot
    // be parsed, so Wednesday the 6th gets the following Monday, the 11th.
    for (const auto& [now, serverEnd, end] : {
             // A Sunday and the next Monday before eight belong to the week of the Monday before.
             Case{"2027-01-03T07:59:00Z", "", "2027-01-04T08:00:00Z"},
             Case{"2027-01-04T07:59:59Z", "", "2027-01-04T08:00:00Z"},
             Case{"2027-01-04T08:00:00Z", "", "2027-01-11T08:00:00Z"},
             Case{"2027-01-04T10:00:00+05:00", "", "2027-01-04T08:00:00Z"},
             Case{"2027-01-06T12:00:00Z", "2026-01-05T08:00:00Z", "2026-01-05T08:00:00Z"},
             Case{"2027-01-06T12:00:00Z", "2027-01-06T15:30:00+02:00", "2027-01-06T13:30:00Z"},
             Case{"2027-01-06T12:00:00Z", "next monday", "2027-01-11T08:00:00Z"},
         }) {
        SetNow(now);
        EXPECT_EQ(Leagues().GetPeriodEndUtc(serverEnd), Utc(end)) << now << " " << serverEnd;
    }
}

TEST_F(LeaderboardsServiceTest, TimeLeftIsRoundedUpToWholeHours) {
    // From here to the end are 25 hours and one second. Rounded up that is 26 hours, which split
    // into one day and two hours. An hour past the end gives zeros, not a negative remainder.
    SetNow("2027-01-10T06:59:59Z");
    auto left = Leagues().GetPeriodTimeParts("2027-01-11T08:00:00Z");
    EXPECT_EQ(std::pair(left.days, left.hours), std::pair(1, 2));
    SetNow("2027-01-11T09:00:00Z");
    left = Leagues().GetPeriodTimeParts("2027-01-11T08:00:00Z");
    EXPECT_EQ(std::pair(left.days, left.hours), std::pair(0, 0));
}

TEST_F(LeaderboardsServiceTest, TheStateAndTheWeeksBoardAreKeptForTheirWeekOnly) {
    SetNow("2027-01-06T12:00:00Z");
    auto state = Leagues().GetStateAsync(false);
    AnswerState("getLeaderboardStateV3", "2027-01-04");
    ASSERT_TRUE(Await(std::move(state)));
    auto weekly = Leagues().GetWeeklyLeaderboardAsync(false);
    Answer("getWeeklyLeaderboard", R"({"weekKey": "2027-01-04", "entries": [{"playerId": "X", "rank": 1}]})");
    Await(std::move(weekly));

    // No answer is prepared for these two reads: passing false allows the cached value, and the
    // counts below stay at one.
    EXPECT_EQ(Await(Leagues().GetStateAsync(false))->rank, 4);
    EXPECT_EQ(Await(Leagues().GetWeeklyLeaderboardAsync(false))->entries.size(), 1);
    EXPECT_EQ(Calls("getLeaderboardStateV3"), 1);
    EXPECT_EQ(Calls("getWeeklyLeaderboard"), 1);

    // A week later both are asked again, and an answer of a new week drops the old board.
    SetNow("2027-01-11T08:00:00Z");
    state = Leagues().GetStateAsync(false);
    AnswerState("getLeaderboardStateV3", "2027-01-11");
    Await(std::move(state));
    weekly = Leagues().GetWeeklyLeaderboardAsync(false);
    // The count is read before the answer is given, so it shows that the request went out instead
    // of the old board being returned.
    EXPECT_EQ(Calls("getWeeklyLeaderboard"), 2);
    Answer("getWeeklyLeaderboard", R"({"weekKey": "2027-01-11"})");
    EXPECT_TRUE(Await(std::move(weekly))->entries.isEmpty());

    // An empty answer empties the cache.
    state = Leagues().GetStateAsync(true);
    Answer("getLeaderboardStateV3", "null");
    EXPECT_FALSE(Await(std::move(state)));
    EXPECT_EQ(Leagues().CachedState(), nullptr);
}

TEST_F(LeaderboardsServiceTest, OnlyTheFirstPageOfTheAllTimeBoardIsCached) {
    auto first = Leagues().GetAllTimeLeaderboardAsync(100, 0, false);
    Answer("getAllTimeLeaderboardV3", R"({"entries": [{"playerId": "A", "rank": 1}]})");
    Await(std::move(first));
    auto later = Leagues().GetAllTimeLeaderboardAsync(100, 100, false);
    Answer("getAllTimeLeaderboardV3", R"({"entries": [{"playerId": "Z", "rank": 101}]})");
    EXPECT_EQ(Await(std::move(later))->entries[0].playerId, "Z");
    // The offset decides here, not the limit: a request for 5 rows from offset 0 gets the page
    // fetched with a limit of 100. Had the later page overwritten the cache, the first row would
    // be Z.
    EXPECT_EQ(Await(Leagues().GetAllTimeLeaderboardAsync(5, 0, false))->entries[0].playerId, "A");
    EXPECT_EQ(Calls("getAllTimeLeaderboardV3"), 2);
    const Json sent = Sent("getAllTimeLeaderboardV3").last();
    EXPECT_EQ(std::pair(sent["limit"].get<int>(), sent["offset"].get<int>()), std::pair(100, 100));
}

TEST_F(LeaderboardsServiceTest, AnEventCarriesThePlayerReplacesTheStateAndDropsTheBoards) {
    PlayerState::SetPlayerTotalExp(480);
    PlayerState::SetPlayerName(" Ada ");
    PlayerState::SetSelectedPlayerIcon(4);
    PlayerState::SetSelectedPlayerIconFrame(26);
    // This fills the cache of the all-time board, so that the second request for it further down
    // shows that the event dropped it.
    auto board = Leagues().GetAllTimeLeaderboardAsync(100, 0, false);
    Answer("getAllTimeLeaderboardV3", R"({"entries": []})");
    Await(std::move(board));
    int changes = 0;
    // The counter runs to the end of the test, where it must still be one: the successful event
    // raises the signal and the two failed ones do not.
    QObject::connect(&Leagues(), &LeaderboardsService::StateChanged, [&] { ++changes; });

    auto added = Leagues().ProcessExperienceEventAsync(LeaderboardXpEventType::ArtUnlocked, "gameplay-art:2:1:1");
    Answer("addLeaderboardXpV3",
           QString(R"({"success": true, "addedXp": 20, "state": %1})").arg(QString(kState).arg("2026-12-28")).toUtf8());
    EXPECT_EQ(Await(std::move(added)).addedXp, 20);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Leagues().CachedState()->leagueId, "twilight");
    const Json sent = Sent("addLeaderboardXpV3").last();
    // The whole object is compared, so a field added to the request or left out of it fails here
    // just like a wrong value.
    EXPECT_EQ(sent, ParseJson(R"({"playerId": "ADA", "sessionTicket": "ticket-ADA", "isDebugBuild": false,
        "playerLevel": 3, "lifetimeXp": 480, "username": "Ada", "avatarId": 4, "frameId": 26,
        "eventType": "ArtUnlocked", "eventId": "gameplay-art:2:1:1"})"));
    Leagues().GetAllTimeLeaderboardAsync(100, 0, false);
    EXPECT_EQ(Calls("getAllTimeLeaderboardV3"), 2);

    // An event without an id goes as a fresh one each time; an answer without data is a failure that keeps the state.
    for (int i = 0; i < 2; ++i) {
        auto fresh = Leagues().ProcessExperienceEventAsync(LeaderboardXpEventType::NovelReplayed, {});
        Answer("addLeaderboardXpV3", "null");
        EXPECT_EQ(Outcome(std::move(fresh)), "Firebase function 'addLeaderboardXpV3' answered nothing.");
    }
    // Index 0 is the art event above, so the two events without an id are at 1 and 2. Their ids
    // are 32 lowercase hexadecimal digits without dashes.
    const QString one = QString::fromStdString(Sent("addLeaderboardXpV3")[1]["eventId"]);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(one).hasMatch()) << one.toStdString();
    EXPECT_NE(one, QString::fromStdString(Sent("addLeaderboardXpV3")[2]["eventId"]));
    EXPECT_EQ(Leagues().CachedState()->leagueId, "twilight");
    EXPECT_EQ(changes, 1);
}

TEST_F(LeaderboardsServiceTest, EventsOfAPlayerOutsideTheLeaguesAreSkippedWithoutACall) {
    PlayerState::SetPlayerLevel(2);
    const auto low = Await(Leagues().ProcessExperienceEventAsync(LeaderboardXpEventType::EpisodeFinished, "e"));
    // A skipped event counts as a success without a state, so a caller has to look at skipped to
    // tell it from one that was sent.
    EXPECT_TRUE(low.success && low.skipped && !low.state);
    // Raising the level leaves the opt-out as the reason to skip. The preference is written past
    // the service, which is already in use, and still has to count at the next event.
    PlayerState::SetPlayerLevel(5);
    device->preferences.SetInt(LeaderboardsService::OptOutKey, 1);
    EXPECT_TRUE(Await(Leagues().ProcessExperienceEventAsync(LeaderboardXpEventType::EpisodeFinished, "e")).skipped);
    EXPECT_FALSE(Leagues().IsAvailable());
    EXPECT_EQ(Calls("addLeaderboardXpV3"), 0);
}

TEST_F(LeaderboardsServiceTest, OptingOutHoldsOnTheDeviceAtOnceWhateverTheBackendAnswers) {
    auto state = Leagues().GetStateAsync(true);
    AnswerState("getLeaderboardStateV3", "2026-12-28");
    Await(std::move(state));

    // The first checks come before the backend's answer: the cached state goes and the choice
    // counts without waiting for it. The error that follows does not undo it, and the next event
    // is still skipped.
    Leagues().SetOptOut(true);
    EXPECT_EQ(Leagues().CachedState(), nullptr);
    EXPECT_TRUE(Leagues().GetOptOut());
    network.Answer("/setLeaderboardOptOut", 500, R"({"error": {"status": "INTERNAL", "message": "down"}})");
    EXPECT_EQ(Sent("setLeaderboardOptOut").last()["optOut"], true);
    EXPECT_TRUE(Await(Leagues().ProcessExperienceEventAsync(LeaderboardXpEventType::EpisodeFinished, "e")).skipped);

    // The new engine starts from the reopened device, so the choice has to come from what the
    // device stored, not from the service's memory.
    device.Reopen();
    Start();
    LogIn();
    EXPECT_TRUE(Leagues().GetOptOut());
    Leagues().SetOptOut(false);
    Answer("setLeaderboardOptOut", R"({"success": true, "optOut": false})");
    EXPECT_EQ(Sent("setLeaderboardOptOut").last()["optOut"], false);
    EXPECT_EQ(Sent("setLeaderboardOptOut").last()["playerId"], "ADA");
    EXPECT_FALSE(Leagues().GetOptOut());
}

TEST_F(LeaderboardsServiceTest, TestCommandsRunOnlyInADebugBuildAndLeaveTheirResultPending) {
    // The refusal comes as a failed task, and the count of zero shows that nothing was sent.
    EXPECT_EQ(Outcome(Leagues().ExecuteTestCommandAsync("finishPeriod")),
              "Leaderboard test commands are available only in debug builds.");
    EXPECT_EQ(Calls("leaderboardTestCommandV3"), 0);

    device.debugBuild = true;
    device.Reopen();
    Start();
    LogIn();
    auto command = Leagues().ExecuteTestCommandAsync("finishPeriod");
    // The result comes beside the state in the answer, not inside it, and has to end up as the
    // pendingResult of the cached state.
    Answer("leaderboardTestCommandV3",
           QString(R"({"success": true, "state": %1, "result": {"resultId": "r1", "rank": 2, "promoted": true}})")
               .arg(QString(kState).arg("2026-12-30"))
               .toUtf8());
    Await(std::move(command));
    ASSERT_TRUE(Leagues().CachedState()->pendingResult);
    EXPECT_EQ(Leagues().CachedState()->pendingResult->resultId, "r1");
    EXPECT_EQ(Sent("leaderboardTestCommandV3").last()["isDebugBuild"], true);
    // A debug build's competition lasts a day.
    SetNow("2027-01-06T07:00:00Z");
    // At seven the day's competition has an hour left. A build without the debug flag would give
    // 2027-01-11 at eight for the same moment.
    EXPECT_EQ(Leagues().GetPeriodEndUtc({}), Utc("2027-01-06T08:00:00Z"));
}

TEST_F(LeaderboardsServiceTest, MarkingAResultSeenDropsEverythingOnlyWhenTheBackendTookIt) {
    auto state = Leagues().GetStateAsync(true);
    AnswerState("getLeaderboardStateV3", "2026-12-28");
    Await(std::move(state));
    auto refused = Leagues().MarkResultSeenAsync("2026-12-21");
    network.Answer("/markLeaderboardResultSeen", 500, R"({"error": {"status": "INTERNAL", "message": "down"}})");
    EXPECT_EQ(Outcome(std::move(refused)), "function error INTERNAL");
    EXPECT_NE(Leagues().CachedState(), nullptr);

    auto seen = Leagues().MarkResultSeenAsync("2026-12-21");
    device.clock.Advance(1);
    Answer("markLeaderboardResultSeen", R"({"resultId": "r1", "seen": true})");
    EXPECT_TRUE(Await(std::move(seen))->seen);
    EXPECT_EQ(Leagues().CachedState(), nullptr);
    EXPECT_EQ(Sent("markLeaderboardResultSeen").last()["weekKey"], "2026-12-21");
}

TEST_F(LeaderboardsServiceTest, AConfirmedGrantIsForwardedOnceAndAFailedReportDoesNotHoldTheQueue) {
    Answer("getPlayerExperienceV3", R"({"success": true, "authoritative": true, "lifetimeXpAfter": 300,
        "playerLevelAfter": 3})");
    const QByteArray granted = R"({"success": true, "authoritative": true, "addedXp": 50, "lifetimeXpBefore": 300,
        "lifetimeXpAfter": 350, "playerLevelBefore": 3, "playerLevelAfter": 3})";
    auto& profile = engine->Get<PlayerProfileService>();
    profile.ProcessCompletedEpisode(true, "episode:2:1");
    // The answers follow the chain: the grant is confirmed first, and that sends the leaderboard
    // event, which here fails and is logged.
    Answer("grantPlayerExperienceV3", granted);
    network.Answer("/addLeaderboardXpV3", 500, R"({"error": {"status": "UNAVAILABLE", "message": "busy"}})");
    EXPECT_TRUE(log.Contains("Failed to process leaderboard XP event EpisodeFinished:"));

    // The next grant goes out after it.
    profile.ProcessCompletedEpisode(false, "episode:2:1");
    Answer("grantPlayerExperienceV3", granted);
    Answer("addLeaderboardXpV3", R"({"success": true})");
    // Two grants and two reports mean that the failed report was not sent again. Both carry the
    // same id, so the event type alone tells a first reading from a replay.
    const auto sent = Sent("addLeaderboardXpV3");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0]["eventType"], "EpisodeFinished");
    EXPECT_EQ(sent[0]["eventId"], "episode:2:1");
    EXPECT_EQ(sent[1]["eventType"], "EpisodeReplayed");
    EXPECT_EQ(sent[1]["eventId"], "episode:2:1");
    EXPECT_EQ(Calls("grantPlayerExperienceV3"), 2);
}

TEST_F(LeaderboardsServiceTest, TheFriendsBoardShowsThePlayersOwnRowAsTheDeviceHasIt) {
    PlayerState::SetPlayerName("Ada");
    PlayerState::SetSelectedPlayerIcon(3);
    auto board = Social().GetFriendsLeaderboardAsync();
    Answer("getFriendsLeaderboardV3", R"({"entries": [{"playerId": "ADA", "username": "old", "avatarId": 1},
        {"playerId": "BEA", "username": "Bea"}], "playerEntry": {"playerId": "ADA", "username": "old"}})");
    // ADA is the player logged in, so her row takes the name and icon from the device instead of
    // "old" and 1. BEA's row keeps the name that was answered. The separate playerEntry gets the
    // device's name in the same way.
    const auto friends = Await(std::move(board));
    EXPECT_EQ(friends->entries[0].username, "Ada");
    EXPECT_EQ(friends->entries[0].avatarId, 3);
    EXPECT_EQ(friends->entries[1].username, "Bea");
    EXPECT_EQ(friends->playerEntry->username, "Ada");
}

}  // namespace
