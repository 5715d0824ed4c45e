#include "screens/achievements/Achievements.h"

#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/achievements/AchieveDetailsPopup.h"
#include "screens/achievements/AchieveRewardPopup.h"
#include "screens/achievements/PlayerProfileAchievementsUI.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddAchievements(novel::UIRegistry& uis) {
    uis.Add<PlayerProfileAchievementsUI>();
    uis.Add<AchieveDetailsPopup>();
    // After the details, so that it comes in front of them.
    uis.Add<AchieveRewardPopup>();
}
