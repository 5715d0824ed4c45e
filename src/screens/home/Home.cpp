/*
 * Registers the home scene together with its two screens, the navigation bar and the main menu.
 * Both screens are needed: the main menu looks up HomeUI through the navigator as it starts, and
 * shows or hides it from then on.
 */
#include "screens/home/Home.h"

#include "device/Scenes.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/home/MainMenuUI.h"
#include "screens/home/navigation/HomeUI.h"
#include "services/account/PlayFabDataService.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/catalogue/AnimatedCoversService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/PlayerSession.h"
#include "services/progress/events/DailyTasksService.h"
#include "services/progress/events/FreeWeekendsService.h"
#include "services/progress/gallery/GalleryService.h"

void AddHome(novel::UIRegistry& uis, device::Scenes& scenes) {
    uis.Add<HomeUI>();
    uis.Add<MainMenuUI>();
    scenes.Register("Home");
}
