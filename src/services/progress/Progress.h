// What the player gathers and earns: profile and experience, achievements, the gallery, insights and the events.
#pragma once

namespace novel {
class Engine;
}

void AddProgress(novel::Engine& engine);
