// Which entries of the debug console's log go into an upload.
#pragma once

#include "core/DebugLog.h"
#include "core/Enum.h"

enum class SlackLogFilter { OnlyErrors = 0, OnlyWarnings = 1, AllLogs = 2 };
NAMED_ENUM(SlackLogFilter, OnlyErrors, OnlyWarnings, AllLogs)

// The labels of the filter's choices, in the order of its values.
QStringList SlackLogFilterLabels();
bool MatchesSlackLogFilter(LogType type, SlackLogFilter filter);
