// What several screens share: the loading screen, the stats of a story, the confirmation dialog, and what the story
// tiles, the currency headers and the hidden hearts work with.
#pragma once

namespace novel {
class Engine;
class UIRegistry;
}  // namespace novel

void AddSharedScreens(novel::Engine& engine, novel::UIRegistry& uis);
