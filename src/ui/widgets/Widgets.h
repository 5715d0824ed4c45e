// The managed UIs of this folder that every scene may show, and the emoji sheet that every text may draw from.
#pragma once

namespace novel {
class Engine;
class UIRegistry;
}  // namespace novel

void AddWidgets(novel::Engine& engine, novel::UIRegistry& uis);
