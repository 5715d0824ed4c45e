/*
 * Turns a stat into the name of its global variable by way of a constant table, which pairs the
 * stat with its story's prefix and, where needed, with another stat's name.
 */
#include "services/debug/StatName.h"

namespace {

// One row for each stat. A third value makes the stat an alias: Light has "Hesitancy" there, so it
// gives G_Tide_Hesitancy, the same variable as Hesitancy itself.
struct StatOfStory {
    StatName stat;
    const char* prefix;
    // Empty: the stat's own name.
    const char* variableStat = "";
};

constexpr StatOfStory kStats[] = {
    {StatName::Hesitancy, "Tide"},
    {StatName::Courage, "Tide"},
    {StatName::Light, "Tide", "Hesitancy"},
    {StatName::Darkness, "Tide", "Courage"},
    {StatName::Wit, "Moon"},
    {StatName::Nerve, "Moon"},
    {StatName::Theo, "Moon"},
    {StatName::Idris, "Moon"},
    {StatName::Noor, "Moon"},
    {StatName::Spark, "Table"},
    {StatName::Starlight, "Stars"},
    {StatName::Clues, "Train"},
    {StatName::Ink, "Duchess"},
    {StatName::Harmony, "Encore"},
    {StatName::Composure, "Floor"},
};

}  // namespace

std::optional<QString> GetVarName(StatName stat) {
    const auto* found = std::ranges::find(kStats, stat, &StatOfStory::stat);
    // A new member of the enum gives nothing until it has a row in the table.
    if (found == std::end(kStats)) return std::nullopt;
    const QString name = *found->variableStat ? QString(found->variableStat) : EnumName(stat);
    return QString("G_%1_%2").arg(found->prefix, name);
}
