// The managed UIs that several screens open: the loading screen, the stats of a story and the confirmation dialog.
#pragma once

namespace novel {
class UIRegistry;
}

void AddSharedScreens(novel::UIRegistry& uis);
