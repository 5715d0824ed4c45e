// The alerts and sheets of the account: which progress to keep, the sign-in, the end of a session that another
// device has taken over, and the sign-in panels that other screens place.
#pragma once

namespace novel {
class Engine;
class UIRegistry;
}  // namespace novel
namespace ui {
class Overlays;
}

void AddAccountScreens(novel::Engine& engine, novel::UIRegistry& uis, ui::Overlays& overlays);
