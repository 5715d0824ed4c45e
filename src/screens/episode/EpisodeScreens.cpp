/*
 * Registers the restart dialog and the episode screen, and includes the services that the screen's
 * constructor takes.
 */
#include "screens/episode/EpisodeScreens.h"

#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/comments/rows/CommentRows.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/episode/launch/RestartConfirmationPanel.h"
#include "services/abtests/AbTestsService.h"
#include "services/account/PlayFabService.h"
#include "services/backend/StoryLikes.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/Wallet.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/events/FreeWeekendsService.h"
#include "services/progress/referral/ReferralCodeAPI.h"

// The two find each other by type through the navigator: the screen reports a failed restart to
// the dialog, and the dialog asks the screen's story about insights.
void AddEpisodeScreens(novel::UIRegistry& uis) {
    uis.Add<RestartConfirmationPanel>();
    uis.Add<EpisodeScreenUI>();
}
