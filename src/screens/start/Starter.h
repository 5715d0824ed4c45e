// The first steps of every launch: counts it, starts the debug console in a debug build, notes the build, and on the
// first one picks the player's language.
#pragma once

namespace device {
class Device;
}

namespace novel {
class Engine;
}

void RunStarter(novel::Engine& engine, device::Device& device);
