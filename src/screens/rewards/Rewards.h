// The reward menu of the navigation bar, with its daily tasks and events.
#pragma once

namespace novel {
class UIRegistry;
}

void AddRewards(novel::UIRegistry& uis);
