// What the profile editor needs of the screen that opens it. That screen implements it and is found through the
// navigator.
#pragma once

// The player's own profile page.
struct IOwnProfilePage {
    virtual ~IOwnProfilePage() = default;
    // Draws the avatar, frame, name and bio again from the player's state.
    virtual void RefreshPlayerInfo() = 0;
};
