// The analytics of a live event's popup and banner: the player's level and the event's name in lower case.
#pragma once

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/player/PlayerProfileValues.h"
#include "services/progress/events/EventsService.h"

inline void SendEventAnalytics(const char* name, const EventDefinition& event) {
    AnalyticsManager::Instance().SendEvent(name, {{CommonEventsData::PlayerLevelProp, PlayerState::PlayerLevel()},
                                                  {CommonEventsData::EventType, event.eventName.toLower()}});
}
