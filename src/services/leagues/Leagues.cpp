/*
 * Registers LeaderboardsService with the engine, so callers need only include the light Leagues.h.
 */
#include "services/leagues/Leagues.h"

#include "cloud/FunctionsClient.h"
#include "cloud/PlayFabClient.h"
#include "device/Device.h"
#include "novel/Engine.h"
#include "services/leagues/LeaderboardsService.h"

void AddLeagues(novel::Engine& engine) {
    engine.Add<LeaderboardsService>();
}
