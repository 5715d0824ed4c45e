// The bonuses offered at the start: the special bonus that the backend holds for a player, and the diamonds that the
// re-engagement reminder promises.
#pragma once

namespace novel {
class Engine;
class UIRegistry;
}  // namespace novel

void AddSpecialBonus(novel::Engine& engine, novel::UIRegistry& uis);
void AddFreeDiamonds(novel::UIRegistry& uis);
