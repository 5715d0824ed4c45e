/*
 * Adds the end screen to the UI registry by its type alone; no screen is made in this function.
 */
#include "screens/ending/Ending.h"

#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/ending/FinalStoryUI.h"
#include "services/abtests/AbTestsService.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/events/DailyTasksService.h"
#include "services/progress/events/FreeWeekendsService.h"
#include "services/progress/insights/ZodiacInsightsService.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddEnding(novel::UIRegistry& uis) {
    uis.Add<FinalStoryUI>();
}
