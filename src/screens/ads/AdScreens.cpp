/*
 * Registers the shared bundle that the advert items work with, then builds the advert player, has
 * the engine keep it and puts it among the overlays.
 */
#include "screens/ads/AdScreens.h"

#include "novel/Engine.h"
#include "screens/ads/AdRewards.h"
#include "screens/ads/AdvertPlayer.h"
#include "services/ads/IAdsManager.h"
#include "services/foundation/AppLifecycle.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/player/Wallet.h"
#include "ui/window/Overlays.h"

void AddAdScreens(novel::Engine& engine, ui::Overlays& overlays) {
    engine.Add<AdRewards>();
    overlays.Add(engine.Keep(engine.Construct<AdvertPlayer>()));
}
