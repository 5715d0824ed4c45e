// The lists of the player's followers and of the players they follow, which the own profile opens.
#pragma once

namespace novel {
class UIRegistry;
}

void AddFollowers(novel::UIRegistry& uis);
