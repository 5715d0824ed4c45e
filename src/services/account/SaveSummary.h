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

    void MirrorTo(device::Preferences& preferences) const {
        preferences.SetInt(Constants::TotalEpisodesCountKey, episodes);
        preferences.SetInt(Constants::KeysAlias, keys);
        preferences.SetInt(Constants::DiamondsAlias, diamonds);
    }
};
