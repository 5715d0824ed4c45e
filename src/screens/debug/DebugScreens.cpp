#include "screens/debug/DebugScreens.h"

// Beside what is made here, the types that its constructors ask for: the registry hands each out by its complete
// type, so these stay though nothing below names them.
#include "cloud/FunctionsClient.h"
#include "device/Preferences.h"
#include "device/SystemInfo.h"
#include "novel/Engine.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "screens/debug/options/DebugOptions.h"
#include "screens/debug/options/DebugOptionsHelper.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/debug/LogStashService.h"
#include "services/debug/SlackLogsUploader.h"
#include "services/player/PlayerLinks.h"
#include "services/player/Wallet.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "ui/debug/DebugConsole.h"

void AddDebugScreens(novel::Engine& engine, novel::UIRegistry& uis, ui::DebugConsole& console) {
    engine.Add<SlackLogsUploader>();
    engine.Add<LogStashService, ILogStashService>();
    uis.Add<CheatMenuUI>();

    DebugOptions& options = engine.Keep(engine.Construct<DebugOptions>());
    // A start by a debug build's start scene or by the access code alike, also one made before the options.
    const auto addHelper = [&console, &options, &engine] { new DebugOptionsHelper(console, options, engine); };
    if (console.IsInitialized()) addHelper();
    QObject::connect(&console, &ui::DebugConsole::OnStarted, &options, addHelper);
}
