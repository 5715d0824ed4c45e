// The lines that a journey can hold.
#pragma once

#include "drive/Playthrough.h"

namespace drive {

// Carries out one line; throws Error when it is unknown or does not hold.
void Execute(Playthrough& play, const Words& line);
// Several lines in one text, with ";" between them.
void ExecuteAll(Playthrough& play, const QString& lines);

// Every line with its arguments and purpose, for --help.
QString DescribeCommands();

}  // namespace drive
