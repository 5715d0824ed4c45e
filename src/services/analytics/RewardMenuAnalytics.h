// The events of the reward menu. The social links' events go out as one event that names the network.
#pragma once

#include "services/analytics/AnalyticsManager.h"

namespace RewardMenuAnalytics {
// The menu's showing, its tabs and the claims carry the balances; its other events carry nothing of their own.
void SendEvent(const QString& eventName, EventParameters parameters = {});
}  // namespace RewardMenuAnalytics
