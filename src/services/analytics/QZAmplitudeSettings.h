// How the product-analytics library is set up. Its address and key are the hosted services' settings, kept with the
// other services' so that a local backend can stand in for all of them at once; this asset adds its switches.
#pragma once

#include "cloud/Settings.h"
#include "core/JsonRecord.h"

struct AmplitudeSettings {
    QString ServerUrl;
    QString ApiKey;
    bool IsLoggingEnabled = false;
    bool IsTrackSessionsEnabled = true;
};

struct QZAmplitudeSettings {
    static constexpr auto kName = "QZAmplitudeSettings";
    static constexpr bool kSettings = true;

    // Writes every event to the game's log as the library queues it.
    bool isLoggingEnabled = false;
    // Marks the start and the end of each session with an event of its own.
    bool isTrackSessionsEnabled = true;
    JSON_MEMBERS(isLoggingEnabled, isTrackSessionsEnabled)

    AmplitudeSettings GetAmplitudeSettings(const cloud::Settings& services) const {
        return {.ServerUrl = services.addresses.amplitude,
                .ApiKey = services.amplitudeApiKey,
                .IsLoggingEnabled = isLoggingEnabled,
                .IsTrackSessionsEnabled = isTrackSessionsEnabled};
    }
};
