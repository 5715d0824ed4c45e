#include "screens/debug/DebugScreens.h"

#include "novel/Engine.h"
#include "novel/uis/UIManager.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "services/debug/LogStashService.h"
#include "ui/debug/DebugConsole.h"

void AddDebugScreens(novel::Engine& engine, novel::UIRegistry& uis, ui::DebugConsole& /*console*/) {
    engine.Add<LogStashService, ILogStashService>();
    uis.Add<CheatMenuUI>();
}
