#pragma once

#include <vector>

#include "core/JsonRecord.h"
#include "novel/script/Playback.h"

namespace novel {

// A line of a script.
struct PlaybackSpot {
    QString scriptName;
    int lineIndex = 0;

    JSON_MEMBERS(scriptName, lineIndex)
};

// How far the command at a spot has come. The numbers are stored.
enum class PlayPhase { Stopped = 0, BeforeCommand = 1, InCommand = 2 };

// A one-off script and how far it has come.
struct OneOffRecord {
    QString name;
    QString text;
    bool autoPlay = false;
    int index = 0;
    PlayPhase phase = PlayPhase::BeforeCommand;
    // Asked for by its commands so far.
    std::vector<Jump> jumps;

    JSON_MEMBERS(name, text, autoPlay, index, phase, jumps)
};

// What the script player keeps in a save slot or a rollback snapshot.
struct PlayerRecord {
    PlaybackSpot spot;
    PlayPhase phase = PlayPhase::Stopped;
    // Where each `@return` to come goes on, the next one last.
    std::vector<PlaybackSpot> returnSpots;
    std::vector<OneOffRecord> pickedChoices;

    JSON_MEMBERS(spot, phase, returnSpots, pickedChoices)
};

}  // namespace novel
