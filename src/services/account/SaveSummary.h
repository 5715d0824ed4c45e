// The three numbers by which two saves are compared. The device's are mirrored in its preferences, so they are known
// before its global save has been read.
#pragma once

#include "device/Preferences.h"
#include "novel/state/VariableManager.h"
#include "services/foundation/Constants.h"

struct SaveSummary {
    int episodes = 0;
    int keys = 0;
    int diamonds = 0;

    bool operator==(const SaveSummary&) const = default;

    // What is missing or unreadable counts as 0.
    static SaveSummary Of(const novel::Variables& variables) {
        const auto read = [&](const char* name) { return ParseInt(variables.value(name)).value_or(0); };
        return {read(Constants::TotalEpisodesCountKey), read(Constants::KeysAlias), read(Constants::DiamondsAlias)};
    }

    static SaveSummary Of(const device::Preferences& preferences) {
        return {preferences.GetInt(Constants::TotalEpisodesCountKey), preferences.GetInt(Constants::KeysAlias),
                preferences.GetInt(Constants::DiamondsAlias)};
    }

    // Writes only what differs, so that a device that has finished no episode still has no count of them.
    void MirrorTo(device::Preferences& preferences) const {
        const auto mirror = [&](const char* name, int value) {
            if (preferences.GetInt(name) != value) preferences.SetInt(name, value);
        };
        mirror(Constants::TotalEpisodesCountKey, episodes);
        mirror(Constants::KeysAlias, keys);
        mirror(Constants::DiamondsAlias, diamonds);
    }
};
