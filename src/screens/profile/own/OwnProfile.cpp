/*
 * Hands two UI types to the registry, the profile page and the popup with the level's details,
 * each as an entry of its own; the call returns nothing that its caller would have to keep.
 */
#include "screens/profile/own/OwnProfile.h"

#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/account/SocialSignInPanels.h"
#include "screens/profile/own/PlayerProfileUI.h"
#include "screens/profile/own/XpDetailsPopup.h"
#include "services/account/PlayFabDataService.h"
#include "services/catalogue/StoriesStateConfiguration.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"

void AddOwnProfile(novel::UIRegistry& uis) {
    uis.Add<PlayerProfileUI>();
    uis.Add<XpDetailsPopup>();
}
