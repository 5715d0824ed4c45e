// The leagues from the lowest to the highest, as the leaderboards walk them. An id is matched exactly.
#pragma once

#include "services/leagues/LeaderboardsConfiguration.h"

struct LeaderboardLeagueVisualsConfiguration;

class LeagueLadder {
public:
    explicit LeagueLadder(const LeaderboardsConfiguration& configuration) : _configuration(configuration) {}

    // The league of that id, else the lowest; without any league, a stand-by one of the lowest's name and rewards.
    LeaderboardLeagueConfig Get(const QString& id) const;
    // The league above, or the same one at the top or when it is not on the ladder.
    LeaderboardLeagueConfig Next(const LeaderboardLeagueConfig& league) const;
    // The league below, or the same one at the foot or when it is not on the ladder.
    LeaderboardLeagueConfig Previous(const LeaderboardLeagueConfig& league) const;
    bool IsHighest(const LeaderboardLeagueConfig& league) const;
    bool IsLowest(const LeaderboardLeagueConfig& league) const { return Previous(league).Id == league.Id; }

    // In the player's language, through the league's look.
    static QString Name(const LeaderboardLeagueConfig& league, const LeaderboardLeagueVisualsConfiguration& visuals);

private:
    LeaderboardLeagueConfig Neighbour(const LeaderboardLeagueConfig& league, int step) const;

    const LeaderboardsConfiguration& _configuration;
};
