/*
 * Reads a timer's end from the global variable named by the prefix and the timer's name, and
 * measures what is left. Renaming a TimerType member therefore loses its stored end.
 */
#include "services/foundation/TimerExtensions.h"

#include "novel/Engine.h"
#include "novel/state/VariableManager.h"
#include "services/foundation/Constants.h"
#include "services/foundation/ValidDateTime.h"

namespace TimerExtensions {

QString GetTimerKey(TimerType type) {
    return Constants::TimerPrefixAlias + EnumName(type);
}

std::chrono::seconds GetTimerEnd(TimerType type) {
    const QString key = GetTimerKey(type);
    const auto end = ParseDate(novel::Get<novel::VariableManager>().GetVariableValue(key));
    if (!end) {
        Log::Warning("Failed to get timer end for key: " + key);
        return {};
    }
    // Counts from ValidDateTime, so once that has a validated time the rest falls in ten-second
    // steps.
    return std::chrono::seconds(ValidDateTime::NowCached().secsTo(*end));
}

}  // namespace TimerExtensions
