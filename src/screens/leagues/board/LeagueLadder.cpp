/*
 * Finds leagues by id in the configured list and steps to their neighbours. The list's order is
 * the ladder: first is lowest, last is highest. The ladder holds only a reference to the
 * configuration, which must outlive it, and hands out copies.
 */
#include "screens/leagues/board/LeagueLadder.h"

#include "screens/leagues/look/LeaderboardInfoLeagueView.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"

namespace {

LeaderboardLeagueConfig StandBy() {
    return {.Id = "moonstone",
            .DisplayName = "Moonstone",
            .RankOneDiamonds = 80,
            .RankTwoToSevenDiamonds = 50,
            .FrameId = -1};
}

}  // namespace

LeaderboardLeagueConfig LeagueLadder::Get(const QString& id) const {
    const QList<LeaderboardLeagueConfig>& leagues = _configuration.Leagues;
    if (leagues.isEmpty()) return StandBy();
    const auto found = std::ranges::find(leagues, id, &LeaderboardLeagueConfig::Id);
    // With a repeated id the first entry wins.
    return found == leagues.end() ? leagues.first() : *found;
}

LeaderboardLeagueConfig LeagueLadder::Next(const LeaderboardLeagueConfig& league) const {
    return Neighbour(league, 1);
}

LeaderboardLeagueConfig LeagueLadder::Previous(const LeaderboardLeagueConfig& league) const {
    return Neighbour(league, -1);
}

// False when nothing is configured, so the stand-by league never counts as the highest.
bool LeagueLadder::IsHighest(const LeaderboardLeagueConfig& league) const {
    return !_configuration.Leagues.isEmpty() && _configuration.Leagues.last().Id == league.Id;
}

QString LeagueLadder::Name(const LeaderboardLeagueConfig& league,
                           const LeaderboardLeagueVisualsConfiguration& visuals) {
    return LeaderboardInfoLeagueView::LeagueTitle(league, visuals.Get(league.Id));
}

LeaderboardLeagueConfig LeagueLadder::Neighbour(const LeaderboardLeagueConfig& league, int step) const {
    const QList<LeaderboardLeagueConfig>& leagues = _configuration.Leagues;
    const auto found = std::ranges::find(leagues, league.Id, &LeaderboardLeagueConfig::Id);
    // A league that is not on the ladder is its own neighbour, so IsLowest is true for it, as for
    // the stand-by league.
    if (found == leagues.end()) return league;
    const qsizetype index = (found - leagues.begin()) + step;
    // Of three leagues, a step up from index 2 gives 3, which is outside, so the same league
    // returns.
    return index < 0 || index >= leagues.size() ? league : leagues[index];
}
