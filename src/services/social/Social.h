// The player's place among other players: the public profile, followers, blocks and reports, and the stories' comments.
#pragma once

namespace novel {
class Engine;
}

void AddSocial(novel::Engine& engine);
