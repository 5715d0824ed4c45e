// The achievements on screen: their tiles, the list and the details popup, and the popup that presents and pays each
// new unlock.
#pragma once

namespace novel {
class UIRegistry;
}

void AddAchievements(novel::UIRegistry& uis);
