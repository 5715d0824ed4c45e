// The player's id, the analytics events and the timers that they report.
#pragma once

namespace novel {
class Engine;
}

void AddAnalytics(novel::Engine& engine);
