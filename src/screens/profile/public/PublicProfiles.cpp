/*
 * Adds the `PublicProfile` presenter to the registry it is handed, and keeps no state of its own.
 */
#include "screens/profile/public/PublicProfiles.h"

#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/profile/public/PublicProfile.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddPublicProfile(novel::UIRegistry& uis) {
    uis.Add<PublicProfile>();
}
