#include "screens/shared/SharedScreens.h"

#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/loading/LoadingPanel.h"
#include "screens/shared/stats/StatsUI.h"
#include "services/catalogue/AnimatedCoversService.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/catalogue/StoriesStateService.h"

void AddSharedScreens(novel::UIRegistry& uis) {
    uis.Add<LoadingPanel>({"LoadingPanel", "LoadingUI"});
    uis.Add<StatsUI>();
    uis.Add<ConfirmationUI>();
}
