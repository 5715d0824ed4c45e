// Made-up rows of a league group's week, for testers to look at the board with any number of players: invented names,
// experience that falls from the first place down, and the player's own row at place 12.
#pragma once

#include "services/leagues/LeaderboardRecords.h"

namespace MockWeeklyEntries {

inline constexpr int MaxMockPlayers = 30;
inline constexpr int MockCurrentPlayerRank = 12;
// Of every made-up player but the player's own.
inline constexpr auto MockPlayerIdPrefix = "mock_";

// The first `count` places, at most 30, of the league `leagueId`; none for a count of 0 or less. The row of place 12
// carries `currentPlayerId`. Each place has between 120 and 409 experience less than the one before, but never
// below 50.
QList<LeaderboardEntryData> CreateMockWeeklyEntries(const QString& leagueId, int count, const QString& currentPlayerId);

}  // namespace MockWeeklyEntries
