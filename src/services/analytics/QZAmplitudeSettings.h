// The product-analytics library's own switches. Its address and key are the hosted services' settings, kept with the
// other services' so that a local backend can stand in for all of them at once.
#pragma once

#include "core/JsonRecord.h"

struct QZAmplitudeSettings {
    static constexpr auto kName = "QZAmplitudeSettings";
    static constexpr bool kSettings = true;

    // Writes every event to the game's log as the library queues it.
    bool isLoggingEnabled = false;
    // Marks the start and the end of each session with an event of its own.
    bool isTrackSessionsEnabled = true;
    JSON_MEMBERS(isLoggingEnabled, isTrackSessionsEnabled)
};
