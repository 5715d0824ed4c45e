// The A/B tests, which start after every other service.
#pragma once

namespace novel {
class Engine;
}

void AddAbTests(novel::Engine& engine);
