// The services that all others stand on: the app's lifecycle, the remote and delivered configuration, the server's
// date and the terms of the UI. The ready-made ones serve the start screen, before the engine runs.
#pragma once

namespace novel {
class Engine;
}

void AddFoundation(novel::Engine& engine);
