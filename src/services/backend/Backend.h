// The game's own backend: cloud functions, the database behind the likes, and the platform's game services.
#pragma once

namespace novel {
class Engine;
}

void AddBackend(novel::Engine& engine);
