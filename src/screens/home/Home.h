// The home scene: the stories on offer and the navigation bar.
#pragma once

namespace device {
class Scenes;
}
namespace novel {
class UIRegistry;
}

// After the screens that it opens: as it starts, the home screen may open a story or resume an episode.
void AddHome(novel::UIRegistry& uis, device::Scenes& scenes);
