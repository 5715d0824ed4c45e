// The stories on offer, their covers and the settings of their stats.
#pragma once

namespace novel {
class Engine;
}

void AddCatalogue(novel::Engine& engine);
