// The screens of the profile that the own profile opens, found through the navigator.
#pragma once

// The editor of the player's avatar, frame, name and bio.
struct IProfileEditor {
    virtual ~IProfileEditor() = default;
};

// The players who follow the player and those whom the player follows, a page each.
struct IFollowersUI {
    virtual ~IFollowersUI() = default;
    virtual void ShowFollowers() = 0;
    virtual void ShowFollowing() = 0;
};
