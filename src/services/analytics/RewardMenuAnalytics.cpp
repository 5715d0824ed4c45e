/*
 * Routes the reward menu's events to the analytics manager along two paths. An event that the
 * table links to a network goes out under the shared name with that network and the diamonds;
 * another keeps its own name and gains balances if it is listed. The map is taken by value, so the
 * caller's stays unchanged.
 */
#include "services/analytics/RewardMenuAnalytics.h"

#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventValues.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;
using namespace EventValues;

namespace {

// The network that a social link's event names, or nothing for another event.
const char* SocialTypeOf(const QString& eventName) {
    // A new network needs a row here; without one its event would go out under its own name, with
    // no network added.
    static const std::pair<const char*, const char*> networks[] = {
        {RmSocialjoinPressedFbEvent, RMSocialTypeFacebookValue},
        {RmSocialjoinPressedThreadsEvent, RMSocialTypeThreadsValue},
        {RmSocialjoinPressedTiktokEvent, RMSocialTypeTiktokValue},
        {RmRedditPressedEvent, RMSocialTypeRedditValue},
        {RmSocialjoinPressedInstEvent, RMSocialTypeInstagramValue},
    };
    for (const auto& [event, network] : networks) {
        if (IsOneOf(eventName, {event})) return network;
    }
    return nullptr;
}

}  // namespace

void RewardMenuAnalytics::SendEvent(const QString& eventName, EventParameters parameters) {
    if (const char* network = SocialTypeOf(eventName)) {
        parameters.Set(BalanceDiamondsProp, PlayerState::DiamondsCount());
        parameters.Set(SocialTypeProp, network);
        AnalyticsManager::Instance().SendEvent(RmSocialjoinPressedEvent, parameters);
        return;
    }
    if (IsOneOf(eventName,
                {RmShownEvent, RmTaskPressedEvent, RmEventsPressedEvent, RmTaskClaimEvent, RmTaskClaimSecondEvent})) {
        AddBalances(parameters);
    }
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
