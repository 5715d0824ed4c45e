// What the league screens reach in the screens above them, each found through the navigator.
#pragma once

// The own profile, whose league block follows what the leaderboards showed.
struct IProfileLeagueBlock {
    virtual ~IProfileLeagueBlock() = default;
    virtual void RefreshLeague() = 0;
};
