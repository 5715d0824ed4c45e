// The fortune wheel of the reward menu.
#pragma once

namespace novel {
class UIRegistry;
}

void AddWheel(novel::UIRegistry& uis);
