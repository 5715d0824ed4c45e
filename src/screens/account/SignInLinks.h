// What a sign-in from a panel of the account's screens refreshes in the screens above them. Each is found through the
// navigator.
#pragma once

// The player's own profile, whose player block shows what the sign-in may have changed.
struct IProfileAfterSignIn {
    virtual ~IProfileAfterSignIn() = default;
    // Refreshes its sign-in panel and its player block.
    virtual void RefreshAfterSignIn() = 0;
};

// The leaderboards, which a sign-in from their own panel opens to the weekly board.
struct ILeaderboardsAfterSignIn {
    virtual ~ILeaderboardsAfterSignIn() = default;
    virtual void RefreshAfterSignIn() = 0;
};
