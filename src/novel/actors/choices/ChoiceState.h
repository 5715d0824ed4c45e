// One option of a branch point.
#pragma once

#include "core/JsonRecord.h"

namespace novel {

struct ChoiceState {
    struct Position {
        double x = 0;
        double y = 0;
        bool operator==(const Position&) const = default;
        JSON_MEMBERS(x, y)
    };

    // Unique to each run of a `choice` command.
    QString id;
    // The text on the button: translated, and with markup.
    QString summary;
    // The line of the `choice` command in the played script.
    int lineIndex = 0;
    QString buttonPath;
    Position buttonPosition;
    bool overwriteButtonPosition = false;
    // Played when the option is taken. An assignment, if there is one, is its first line.
    QString onSelectScript;
    // The main script goes on afterwards.
    bool autoPlay = false;

    bool operator==(const ChoiceState&) const = default;
    JSON_MEMBERS(id, summary, lineIndex, buttonPath, buttonPosition, overwriteButtonPosition, onSelectScript, autoPlay)
};

}  // namespace novel
