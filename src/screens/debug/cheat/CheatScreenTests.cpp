/*
 * Connects the menu's test buttons with the test methods of the leaderboards and of the week's
 * results. Those calls go through Run, which asks the navigator for the screen and calls the given
 * member function on it, or does nothing when there is none. The likes format test is a static
 * call and needs no screen.
 */
#include "screens/debug/cheat/CheatScreenTests.h"

#include <algorithm>

#include "screens/leagues/board/LeaderboardsPopup.h"
#include "screens/leagues/results/WeekResultsPopup.h"
#include "screens/shared/tile/LikesFormat.h"

namespace {

// Pairs a group size with the board's method that shows it.
struct GroupTest {
    int players;
    void (LeaderboardsPopup::*run)();
};

// PlayerCounts and TestPlayers both read this table, so a new row is at once offered and found.
// The sizes must differ, because the search stops at the first match.
constexpr GroupTest kGroupTests[] = {{1, &LeaderboardsPopup::Test1Player},    {2, &LeaderboardsPopup::Test2Players},
                                     {3, &LeaderboardsPopup::Test3Players},   {5, &LeaderboardsPopup::Test5Players},
                                     {7, &LeaderboardsPopup::Test7Players},   {8, &LeaderboardsPopup::Test8Players},
                                     {20, &LeaderboardsPopup::Test20Players}, {21, &LeaderboardsPopup::Test21Players},
                                     {30, &LeaderboardsPopup::Test30Players}};

}  // namespace

CheatScreenTests::CheatScreenTests(const novel::Navigator& navigator) : _navigator(navigator) {}

QList<int> CheatScreenTests::PlayerCounts() {
    QList<int> counts;
    for (const GroupTest& test : kGroupTests) counts << test.players;
    return counts;
}

void CheatScreenTests::TestPlayers(int count) {
    // A count without a row, such as 4, brings the search to the table's end, and nothing runs.
    const auto* test = std::ranges::find(kGroupTests, count, &GroupTest::players);
    if (test != std::end(kGroupTests)) Run(test->run);
}

void CheatScreenTests::TestEternalLeague() {
    Run(&LeaderboardsPopup::TestEternalLeague);
}

void CheatScreenTests::TestAllTimeTop100() {
    Run(&LeaderboardsPopup::TestAllTimeTop100);
}

void CheatScreenTests::TestFriends9Players() {
    Run(&LeaderboardsPopup::TestFriends9Players);
}

void CheatScreenTests::TestNextWeekResult() {
    Run(&WeekResultsPopup::TestNextWeekResult);
}

void CheatScreenTests::TestNextEternalResult() {
    Run(&WeekResultsPopup::TestNextEternalResult);
}

void CheatScreenTests::TestLikesFormat() {
    LikesFormat::Debug();
}
