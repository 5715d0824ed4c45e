#include "screens/debug/DebugScreens.h"

#include "cloud/FunctionsClient.h"
#include "device/SystemInfo.h"
#include "novel/Engine.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/uis/UIManager.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "services/debug/SlackLogsUploader.h"
#include "services/player/PlayerLinks.h"
#include "ui/debug/DebugConsole.h"

void AddDebugScreens(novel::Engine& engine, novel::UIRegistry& uis, ui::DebugConsole& /*console*/) {
    engine.Add<SlackLogsUploader>();
    uis.Add<CheatMenuUI>();
}
