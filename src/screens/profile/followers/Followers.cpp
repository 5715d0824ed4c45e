/*
 * Adds the followers screen to the registry it is given; the screen's behaviour lives in
 * FollowersUI.
 */
#include "screens/profile/followers/Followers.h"

#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/profile/followers/FollowersUI.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddFollowers(novel::UIRegistry& uis) {
    uis.Add<FollowersUI>();
}
