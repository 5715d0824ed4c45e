// The events of the fortune wheel. Each carries the balances; its showing and closing also say whether this was the
// wheel's first launch, which no screen of this game claims.
#pragma once

#include "services/analytics/AnalyticsManager.h"

class FortuneWheelAnalytics {
public:
    explicit FortuneWheelAnalytics(bool firstLaunch) : _firstLaunch(firstLaunch) {}

    void SendEvent(const QString& eventName) const;

private:
    bool _firstLaunch;
};
