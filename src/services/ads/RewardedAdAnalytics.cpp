/*
 * Attaches the reward and story details to the advert button's events and passes them to
 * AnalyticsManager.
 */
#include "services/ads/RewardedAdAnalytics.h"

#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventValues.h"

using namespace CommonEventsData;

void RewardedAdAnalytics::SendEvent(const QString& eventName) const {
    EventParameters parameters;
    if (EventValues::IsOneOf(eventName, {RmClickWatchAddEvent, RmClickWatchAddSuccessEvent})) {
        parameters.Set(CurrencyTypeProp, EnumName(_item.CurrencyType).toLower());
        // For DiamondsAdReward this is 10, the amount of its first grant; an item without grants
        // reports 0.
        parameters.Set(AmountProp, _item.Reward());
        for (const auto& [key, value] : EventValues::PlayedStory()) parameters.Set(key, value);
    }
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
