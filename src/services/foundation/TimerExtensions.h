// Countdowns that survive a restart: each is a global variable holding the moment at which it ends.
#pragma once

#include <chrono>

#include "core/Enum.h"

// Stored by name; the numbers are those of the reminders' configuration.
enum class TimerType { DiamondsAds, KeysAds, FortuneWheelFree, FortuneWheelAds, DailyBonusEndTime, FreeKey = 7 };
NAMED_ENUM(TimerType, DiamondsAds, KeysAds, FortuneWheelFree, FortuneWheelAds, DailyBonusEndTime, FreeKey)

namespace TimerExtensions {

QString GetTimerKey(TimerType type);
// The time left, negative once the end has passed. A timer without a readable end is warned of and has none left.
std::chrono::seconds GetTimerEnd(TimerType type);

}  // namespace TimerExtensions
