#include "screens/debug/cheat/CheatScreenTests.h"

#include "screens/leagues/board/LeaderboardsPopup.h"
#include "screens/leagues/results/WeekResultsPopup.h"
#include "screens/shared/tile/LikesFormat.h"

CheatScreenTests::CheatScreenTests(const novel::Navigator& navigator) : _navigator(navigator) {}

void CheatScreenTests::TestPlayers(int count) {
    if (auto* board = _navigator.Find<LeaderboardsPopup>()) board->TestPlayers(count);
}

void CheatScreenTests::TestEternalLeague() {
    if (auto* board = _navigator.Find<LeaderboardsPopup>()) board->TestEternalLeague();
}

void CheatScreenTests::TestAllTime() {
    if (auto* board = _navigator.Find<LeaderboardsPopup>()) board->TestAllTime();
}

void CheatScreenTests::TestFriends() {
    if (auto* board = _navigator.Find<LeaderboardsPopup>()) board->TestFriends();
}

void CheatScreenTests::TestNextWeekResult() {
    if (auto* results = _navigator.Find<WeekResultsPopup>()) results->TestNextWeekResult();
}

void CheatScreenTests::TestNextEternalResult() {
    if (auto* results = _navigator.Find<WeekResultsPopup>()) results->TestNextEternalResult();
}

void CheatScreenTests::TestLikesFormat() {
    LikesFormat::Debug();
}
