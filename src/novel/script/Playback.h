#pragma once

#include <vector>

#include "core/JsonRecord.h"
#include "novel/script/Parameter.h"

namespace novel {

// A change of place that a command asks the main player for.
struct Jump {
    enum class Kind { Goto, Gosub, Return };

    Kind kind = Kind::Goto;
    Place place;
    // Whether arriving in another script resets the services.
    bool reset = false;

    JSON_MEMBERS_AS("kind, script, label, reset", kind, place.script, place.label, reset)
};

// One walk through a script, as the commands that steer it see it. They only note what they want; the player acts on it
// when they are done.
struct Playback {
    // The index of the command to run next.
    int next = 0;
    bool stopped = false;
    std::vector<Jump> jumps;
};

}  // namespace novel
