// The events of the referral screen and its reward popup. Leaving the screen goes out as one event that names where
// the player went back to.
#pragma once

#include <QString>

namespace ReferralAnalytics {
// The screen's and the popup's own events carry the balances; any other name goes out as given, with nothing.
void SendEvent(const QString& eventName);
}  // namespace ReferralAnalytics
