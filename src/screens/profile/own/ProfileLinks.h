// The screens of the profile that the own profile opens, found through the navigator.
#pragma once

// The editor of the player's avatar, frame, name and bio.
struct IProfileEditor {
    virtual ~IProfileEditor() = default;
};
