/*
 * Sends the referral screen's events, matching names after trimming. Two names for going back are
 * folded into RpBackEvent with a direction, listed names gain balances, and the rest pass through
 * with an empty map.
 */
#include "services/analytics/ReferralAnalytics.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventValues.h"

using namespace CommonEventsData;
using namespace EventValues;

void ReferralAnalytics::SendEvent(const QString& eventName) {
    EventParameters parameters;
    const QString name = eventName.trimmed();
    if (name == RpBackSettingsEvent || name == RpBackStoryEvent) {
        // RpBackSettingsEvent gives the settings value; only RpBackStoryEvent can reach the other
        // one.
        parameters.Set(DirectionProp, name == RpBackSettingsEvent ? RPDirectionSettingsValue : RPDirectionStoryValue);
        AnalyticsManager::Instance().SendEvent(RpBackEvent, parameters);
        return;
    }
    if (IsOneOf(name, {RpEnterCodeEvent, RpCopyCodeEvent, RpSettingPressedEvent, RpPopupRewardShownEvent,
                       RpPopupRewardGetEvent, RpPopupRewardCloseEvent})) {
        AddBalances(parameters);
    }
    AnalyticsManager::Instance().SendEvent(name, parameters);
}
