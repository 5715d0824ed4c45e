/*
 * Registers the reward menu with the UI registry. The service and device headers supply full
 * definitions of types that the popup's own header only declares, such as EventsService and
 * Browser.
 */
#include "screens/rewards/Rewards.h"

#include "device/Browser.h"
#include "device/Links.h"
#include "device/Preferences.h"
#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/ads/AdRewards.h"
#include "screens/rewards/RewardMenuPopup.h"
#include "services/foundation/AppLifecycle.h"
#include "services/progress/events/EventsService.h"
#include "services/progress/events/HeartHuntService.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddRewards(novel::UIRegistry& uis) {
    uis.Add<RewardMenuPopup>();
}
