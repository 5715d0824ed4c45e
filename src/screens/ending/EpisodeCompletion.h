// What finishing an episode counts for: experience, achievements, the daily task and the counters. A replay raises no
// counter. It does not save.
#pragma once

#include "screens/ending/EpisodeEnd.h"

class AchievementsService;
class DailyTasksService;
class PlayerProfileService;

class EpisodeCompletion {
public:
    EpisodeCompletion(AchievementsService& achievements, PlayerProfileService& profile, DailyTasksService& dailyTasks)
        : _achievements(achievements), _profile(profile), _dailyTasks(dailyTasks) {}

    void Record(const EpisodeEnd& end) const;

private:
    AchievementsService& _achievements;
    PlayerProfileService& _profile;
    DailyTasksService& _dailyTasks;
};
