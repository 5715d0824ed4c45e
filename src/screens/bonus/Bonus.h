// The special bonus that the backend holds for a player, and the start popup that offers it.
#pragma once

namespace novel {
class Engine;
class UIRegistry;
}  // namespace novel

void AddSpecialBonus(novel::Engine& engine, novel::UIRegistry& uis);
