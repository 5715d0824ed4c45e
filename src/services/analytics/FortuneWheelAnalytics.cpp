/*
 * Sends a wheel event with the balances and adds first_launch for two names. Blanks are ignored in
 * that comparison, but the name goes out as given.
 */
#include "services/analytics/FortuneWheelAnalytics.h"

#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventValues.h"

using namespace CommonEventsData;
using namespace EventValues;

void FortuneWheelAnalytics::SendEvent(const QString& eventName) const {
    EventParameters parameters;
    AddBalances(parameters);
    if (IsOneOf(eventName, {FortunewheelShownEvent, FortunewheelClickCloseEvent}))
        parameters.Set(FirstLaunchProp, _firstLaunch);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
