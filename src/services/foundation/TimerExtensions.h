// Countdowns that survive a restart: each is a global variable holding the moment at which it ends.
#pragma once

#include <chrono>

#include "core/Enum.h"

enum class TimerType { DiamondsAds, KeysAds, FortuneWheelFree, FortuneWheelAds, DailyBonusEndTime };
NAMED_ENUM(TimerType, DiamondsAds, KeysAds, FortuneWheelFree, FortuneWheelAds, DailyBonusEndTime)

namespace TimerExtensions {

QString GetTimerKey(TimerType type);
// The time left, negative once the end has passed. A timer without a readable end is warned of and has none left.
std::chrono::seconds GetTimerEnd(TimerType type);

}  // namespace TimerExtensions
