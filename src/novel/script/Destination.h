#pragma once

#include <vector>

#include "novel/script/ScriptPlayer.h"

namespace novel {

// Where some jumps lead, worked out without changing anything. A save made while the next script is still being loaded
// so finds the story wholly before the jump.
struct ScriptPlayer::Destination {
    ScriptPtr script;
    int index = 0;
    std::vector<PlaybackSpot> returnSpots;
    bool resetsServices = false;
};

}  // namespace novel
