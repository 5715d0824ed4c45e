// The first-launch quiz, over every scene until it closes, and what the start screen finds to show it.
#pragma once

namespace novel {
class Engine;
}
namespace ui {
class Overlays;
}

void AddOnboarding(novel::Engine& engine, ui::Overlays& overlays);
