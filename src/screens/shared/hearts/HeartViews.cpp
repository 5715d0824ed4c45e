/*
 * Passes a view's questions and taps on to the heart hunt and relays the hunt's signal as
 * `changed`; it keeps no copy of which hearts are found, so every answer comes from the hunt.
 */
#include "screens/shared/hearts/HeartViews.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/progress/events/HeartHuntService.h"

HeartViews::HeartViews(HeartHuntService& hunt) : _hunt(hunt) {
    connect(&hunt, &HeartHuntService::FoundHeartsChanged, this, &HeartViews::changed);
}

bool HeartViews::Available(int heartId) const {
    return _hunt.HeartAvailable(heartId);
}

void HeartViews::GetHeart(int heartId) {
    _hunt.UnlockHeart(heartId);
    AnalyticsManager::Instance().SendEvent(CommonEventsData::HeartHuntActionEvent,
                                           {{CommonEventsData::HeartIdProp, heartId}});
}
