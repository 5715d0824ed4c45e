// The stats that the debug console's preview of the end screen can show: each names the stat variable of one of our
// stories. The first two are the two stats of Low Tide, and the next two stand for them again under other names.
#pragma once

#include <QString>
#include <optional>

#include "core/Enum.h"

enum class StatName {
    Hesitancy,
    Courage,
    Light,
    Darkness,
    Wit,
    Nerve,
    Theo,
    Idris,
    Noor,
    Spark,
    Starlight,
    Clues,
    Ink,
    Harmony,
    Composure
};
NAMED_ENUM(StatName, Hesitancy, Courage, Light, Darkness, Wit, Nerve, Theo, Idris, Noor, Spark, Starlight, Clues, Ink,
           Harmony, Composure)

// "G_", the story's prefix, "_" and the stat: G_Moon_Wit. Nothing for a value that is no member.
std::optional<QString> GetVarName(StatName stat);
