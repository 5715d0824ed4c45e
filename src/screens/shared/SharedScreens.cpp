/*
 * Registers what the screens share, in two places: the services that work for views go to the
 * engine, the UIs to the registry. No constructor arguments are given here, so the references
 * these classes ask for are found elsewhere.
 */
#include "screens/shared/SharedScreens.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/header/CurrencyToolbars.h"
#include "screens/shared/hearts/HeartViews.h"
#include "screens/shared/loading/LoadingPanel.h"
#include "screens/shared/stats/StatsUI.h"
#include "screens/shared/tile/StoryTiles.h"
#include "services/abtests/AbTestsService.h"
#include "services/account/PlayFabDataService.h"
#include "services/backend/StoryLikes.h"
#include "services/catalogue/AnimatedCoversService.h"
#include "services/catalogue/CoverServices.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/messages/RequestNotifications.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerSession.h"
#include "services/progress/events/HeartHuntService.h"

void AddSharedScreens(novel::Engine& engine, novel::UIRegistry& uis) {
    engine.Add<StoryTiles>();
    // CurrencyToolbars and HeartViews keep references to the services they are built with, so
    // those services have to outlive them.
    engine.Add<CurrencyToolbars>();
    engine.Add<HeartViews>();
    // The loading panel is added with two strings, the other two UIs with none.
    uis.Add<LoadingPanel>({"LoadingPanel", "LoadingUI"});
    uis.Add<StatsUI>();
    uis.Add<ConfirmationUI>();
}
