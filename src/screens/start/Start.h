// The start scene, which runs the first steps of a launch and starts the engine, and the notice of a lost network.
#pragma once

namespace device {
class Device;
}
namespace novel {
class Engine;
class UIRegistry;
}  // namespace novel
namespace ui {
class Overlays;
}

void AddStart(novel::Engine& engine, device::Device& device, novel::UIRegistry& uis, ui::Overlays& overlays);
