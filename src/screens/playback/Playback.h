// All that this game adds to the story engine's playback: commands, functions, printers, cards, popups and the header.
#pragma once

namespace novel {
class Engine;
class UIRegistry;
}  // namespace novel

void AddPlayback(novel::Engine& engine, novel::UIRegistry& uis);
