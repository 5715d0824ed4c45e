// The weekly leagues: the service that tells the competition week and keeps the player's league state and boards.
#pragma once

namespace novel {
class Engine;
}

void AddLeagues(novel::Engine& engine);
