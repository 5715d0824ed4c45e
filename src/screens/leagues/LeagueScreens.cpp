#include "screens/leagues/LeagueScreens.h"

#include "device/Terms.h"
#include "novel/uis/UIManager.h"
#include "screens/leagues/board/LeaderboardsPopup.h"
#include "screens/leagues/look/LeaderboardsInfoPopup.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsConfiguration.h"

void AddLeagueScreens(novel::UIRegistry& uis) {
    uis.Add<LeaderboardsPopup>();
    uis.Add<LeaderboardsInfoPopup>();
}
