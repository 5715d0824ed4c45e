/*
 * Adds the three league popups to the UI registry in one call, so that callers need none of the
 * popups' own headers.
 */
#include "screens/leagues/LeagueScreens.h"

#include "device/Preferences.h"
#include "device/Terms.h"
#include "novel/uis/UIManager.h"
#include "screens/account/SocialSignInPanels.h"
#include "screens/leagues/board/LeaderboardsPopup.h"
#include "screens/leagues/look/LeaderboardsInfoPopup.h"
#include "screens/leagues/results/WeekResultsPopup.h"
#include "services/account/PlayFabService.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsConfiguration.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/ICustomSaves.h"
#include "services/player/Wallet.h"
#include "services/progress/profile/PlayerProfileService.h"

// The popup types are named here as template arguments, so their headers are included above, while
// the header gets by with a forward declaration.
void AddLeagueScreens(novel::UIRegistry& uis) {
    uis.Add<LeaderboardsPopup>();
    uis.Add<WeekResultsPopup>();
    uis.Add<LeaderboardsInfoPopup>();
}
