/*
 * Registers the analytics objects with the engine. The identity, the manager and the timers are
 * constructed right here, so other code can use them before the engine starts; the remaining two
 * services are left to the engine, with the identity service placed in the PlayerId start phase.
 */
#include "services/analytics/Analytics.h"

#include "novel/Engine.h"
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/PlayerIdentity.h"
#include "services/analytics/PlayerIdentityService.h"
#include "services/analytics/StorySenders.h"
#include "services/analytics/TimersEvent.h"
#include "services/foundation/StartPhases.h"
#include "services/player/PlayerLinks.h"

void AddAnalytics(novel::Engine& engine) {
    engine.AddReady(engine.Construct<PlayerIdentity>());
    engine.AddReady<AnalyticsManager, ICurrencyReporter>(engine.Construct<AnalyticsManager>());
    engine.AddReady<TimersEvent, ILoadingTimer>(engine.Construct<TimersEvent>());
    engine.Add<PlayerIdentityService>({.priority = StartPhase::PlayerId});
    engine.Add<StoryDropoutAnalytics>();
}
