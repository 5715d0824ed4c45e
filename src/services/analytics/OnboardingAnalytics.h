// The sender of the first-launch quiz's own play button: its event carries the balances, keys first.
#pragma once

#include "services/analytics/EventParameters.h"

namespace OnboardingAnalytics {
void SendEvent(const QString& eventName, EventParameters parameters = {});
}
