// The player's session, the saves and their slots, the wallet, and the one road into an episode.
#pragma once

namespace novel {
class Engine;
}

void AddPlayer(novel::Engine& engine);
