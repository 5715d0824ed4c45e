/*
 * Registers the services of the player's progress with the engine it is given, one `Add` for each,
 * and keeps nothing itself. A service added to this area needs its line here and its header above.
 */
#include "services/progress/Progress.h"

#include "cloud/Clients.h"
#include "cloud/PlayFabClient.h"
#include "device/Device.h"
#include "device/Preferences.h"
#include "novel/Engine.h"
#include "novel/script/ScriptPlayer.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerLinks.h"
#include "services/player/Wallet.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/events/DailyTasksService.h"
#include "services/progress/events/EventsService.h"
#include "services/progress/events/FreeWeekendsService.h"
#include "services/progress/events/HeartHuntService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/insights/ZodiacInsightsService.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/progress/referral/ReferralCodeAPI.h"

void AddProgress(novel::Engine& engine) {
    engine.Add<PlayerProfileService>();
    engine.Add<AchievementsService>();
    engine.Add<GalleryService>();
    // The one entry that names a second type, the interface `IInsightsReset`, beside its class;
    // the service has to go on implementing it for this line to compile.
    engine.Add<ZodiacInsightsService, IInsightsReset>();
    engine.Add<DailyTasksService>();
    engine.Add<FreeWeekendsService>();
    engine.Add<HeartHuntService>();
    engine.Add<EventsService>();
    engine.Add<ReferralCodeAPI>();
}
