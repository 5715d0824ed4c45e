// All that this game adds to the story engine's playback: commands, functions, printers, cards, popups and the header,
// and the scene of the stage on which it plays.
#pragma once

namespace device {
class Scenes;
}
namespace novel {
class Engine;
class UIRegistry;
}  // namespace novel

void AddPlayback(novel::Engine& engine, novel::UIRegistry& uis, device::Scenes& scenes);
