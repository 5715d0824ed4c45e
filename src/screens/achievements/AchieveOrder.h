// The order in which achievement screens lay their tiles out: the furthest along first, and the configuration's order
// among equals.
#pragma once

#include "screens/achievements/AchieveProgress.h"
#include "services/progress/achievements/AchievementsService.h"

inline QList<Achieve> FurthestAlongFirst(const AchievementsService& achievements, QList<Achieve> achieves) {
    const auto ratio = [&achievements](const Achieve& achieve) {
        const auto [progress, goal] = achievements.GetAchieveProgressCortege(achieve.id);
        return AchieveRatio(progress, goal);
    };
    std::ranges::stable_sort(achieves, std::greater(), ratio);
    return achieves;
}
