// Made-up results of a week, for testers to look at each panel of the week's results without waiting for a week to
// end: a promotion, a held league and a relegation in the fourth league of the ladder, and four ends of a week in the
// highest league. They are shown and closed as real ones are, and are claimed once on a device as real ones are.
#pragma once

#include <optional>

#include "screens/leagues/results/WeekResultRewards.h"

namespace WeekResultTests {

inline constexpr int EternalTestSteps = 4;

// In the fourth league, or the highest there is on a shorter ladder; a relegation from "eclipse" when the ladder has
// it. None without any league.
std::optional<LeaderboardResultData> TestResult(WeekResultState state, const LeaderboardsConfiguration& configuration);
// Step 0 to 3 in the highest league: first, last of the promotion places, held below them, and relegated. None without
// that league.
std::optional<LeaderboardResultData> TestEternalResult(int step, const LeaderboardsConfiguration& configuration);

}  // namespace WeekResultTests
