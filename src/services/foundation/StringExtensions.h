// Small operations on texts that several screens share.
#pragma once

#include <QString>

namespace StringExtensions {

bool CommandHasVariableName(const QString& command);
// "name" for "@SetCustomVariable name=value". Empty without "=", or without a second word before it.
QString PullVariableNameFromCommand(const QString& command);
// Whether the name ends like "look_2".
bool VariableContainsIndex(const QString& variable);

// The first character in the other case, as the player's language writes it (a Turkish i becomes İ).
QString FirstCharToUpper(const QString& input);
QString FirstCharToLower(const QString& input);
// From 24 characters on: the first 23 and "...".
QString OptimizedSizeTitle(const QString& input);
// At most `units` of the text's first units, without the first half of a character that the cut would split.
qsizetype WholeUnits(const QString& text, qsizetype units);
// "FirstChoice" gives "first_choice".
QString ToSnakeCase(const QString& value);
// "SlowBurn" gives "Slow Burn".
QString SpaceWords(const QString& name);
// A title as analytics report it: "The Big Day" gives "the_big_day".
QString ToAnalyticsName(const QString& title);

}  // namespace StringExtensions
