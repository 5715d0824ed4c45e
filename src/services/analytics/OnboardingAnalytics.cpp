/*
 * Writes the player's current keys and diamonds into the given map, over any the caller put there,
 * and sends the event through the analytics manager.
 */
#include "services/analytics/OnboardingAnalytics.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

void OnboardingAnalytics::SendEvent(const QString& eventName, EventParameters& parameters) {
    parameters.Set(BalanceKeysProp, PlayerState::KeysCount());
    parameters.Set(BalanceDiamondsProp, PlayerState::DiamondsCount());
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
