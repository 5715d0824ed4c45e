#include "screens/leagues/LeagueScreens.h"

#include "novel/uis/UIManager.h"
#include "screens/leagues/board/LeaderboardsPopup.h"

void AddLeagueScreens(novel::UIRegistry& uis) {
    uis.Add<LeaderboardsPopup>();
}
