#include "screens/leagues/LeagueScreens.h"

#include "novel/uis/UIManager.h"
#include "screens/account/SocialSignInPanels.h"
#include "screens/leagues/board/LeaderboardsPopup.h"
#include "services/account/PlayFabService.h"
#include "services/leagues/LeaderboardsService.h"

void AddLeagueScreens(novel::UIRegistry& uis) {
    uis.Add<LeaderboardsPopup>();
}
