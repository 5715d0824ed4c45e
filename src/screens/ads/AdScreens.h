// The advert that plays over every screen, and what the reward menu's advert items work with.
#pragma once

namespace novel {
class Engine;
}
namespace ui {
class Overlays;
}

void AddAdScreens(novel::Engine& engine, ui::Overlays& overlays);
