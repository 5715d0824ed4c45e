/*
 * Adds the backend services to the engine, two of them with a start phase of their own. The
 * functions service is also registered under three interfaces, so that its users need not know the
 * class.
 */
#include "services/backend/Backend.h"

#include "novel/Engine.h"
#include "services/backend/FirebaseDatabaseService.h"
#include "services/backend/FirebaseFunctionsService.h"
#include "services/backend/GamingService.h"
#include "services/backend/StoryLikes.h"
#include "services/catalogue/TopCharts.h"
#include "services/foundation/StartPhases.h"
#include "services/player/PlayerLinks.h"

void AddBackend(novel::Engine& engine) {
    engine.Add<FirebaseFunctionsService, IFirebaseFunctionsService, ITopCharts, IStoryOpenCounter>(
        {.priority = StartPhase::SignIn, .doNotReset = true});
    engine.Add<GamingService>({.priority = StartPhase::GameServices});
    engine.Add<FirebaseDatabaseService>();
    engine.Add<StoryLikes>();
}
