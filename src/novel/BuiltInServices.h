#pragma once

namespace novel {

class Engine;

// Adds the engine's own services. They expect a DataFolder and a UIRegistry to be provided.
void AddBuiltInServices(Engine& engine);

}  // namespace novel
