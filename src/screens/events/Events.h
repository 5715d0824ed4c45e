// The live events' popups, shown at the start of a run and from the reward menu's banners.
#pragma once

namespace novel {
class UIRegistry;
}

void AddEvents(novel::UIRegistry& uis);
