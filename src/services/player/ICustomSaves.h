// How screens and services save the player's progress.
#pragma once

#include "core/Task.h"

class ICustomSaves {
public:
    virtual ~ICustomSaves() = default;

    // Writes the global save. With `saveRemote` it then starts the upload, whose outcome does not reach the caller.
    virtual Task<> SaveGlobalAsync(bool saveRemote) = 0;
    // Inside a story writes the current episode's slot, and only that; elsewhere the global save and the settings.
    virtual Task<> SaveAsync() = 0;
};
