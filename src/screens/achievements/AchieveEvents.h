// What the achievement popups tell the analytics about the achievement they show.
#pragma once

#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/progress/achievements/AchievementsConfiguration.h"

// Its title in the events' own form: lower case, with "_" for spaces. With a state, also whether it is unlocked.
inline void SendAchieveEvent(const QString& eventName, const Achieve& achieve, std::optional<bool> unlocked = {}) {
    EventParameters parameters{{CommonEventsData::AchieveNameProp, achieve.Title().replace(' ', '_').toLower()}};
    if (unlocked) parameters.Set(CommonEventsData::AchieveStatusProp, *unlocked ? "True" : "False");
    SettingsAnalytics::SendEvent(eventName, parameters);
}
