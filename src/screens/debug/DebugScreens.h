// The debug tools: the options of the debug console and the cheat menu that they open.
#pragma once

namespace novel {
class Engine;
class UIRegistry;
}  // namespace novel
namespace ui {
class DebugConsole;
}

void AddDebugScreens(novel::Engine& engine, novel::UIRegistry& uis, ui::DebugConsole& console);
