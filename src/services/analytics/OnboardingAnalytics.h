// The sender of the first-launch quiz's own play button: its event carries the balances, keys first.
#pragma once

#include "services/analytics/EventParameters.h"

// Into the caller's map when it may change, as the analytics manager does; otherwise into a copy.
namespace OnboardingAnalytics {
void SendEvent(const QString& eventName, EventParameters& parameters);
inline void SendEvent(const QString& eventName, const EventParameters& parameters = {}) {
    EventParameters copy = parameters;
    SendEvent(eventName, copy);
}
}  // namespace OnboardingAnalytics
