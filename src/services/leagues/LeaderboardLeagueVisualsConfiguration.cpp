/*
 * Searches the looks in list order; the pointer given leads into `leagues` and holds only until
 * that list changes.
 */
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"

const LeaderboardLeagueVisual* LeaderboardLeagueVisualsConfiguration::Get(const QString& leagueId) const {
    const auto visual = std::ranges::find_if(
        leagues, [&](const LeaderboardLeagueVisual& v) { return v.id.compare(leagueId, Qt::CaseInsensitive) == 0; });
    return visual == leagues.end() ? nullptr : &*visual;
}
