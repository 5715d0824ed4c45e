/*
 * Turns the console's visibility signal into two jobs, refreshing on opening and saving on
 * closing, and does neither until the console is initialised.
 */
#include "screens/debug/options/DebugOptionsHelper.h"

#include "novel/Engine.h"
#include "screens/debug/options/DebugOptions.h"
#include "services/player/ICustomSaves.h"

DebugOptionsHelper::DebugOptionsHelper(ui::DebugConsole& console, DebugOptions& options, novel::Engine& engine)
    : QObject(&options), _console(console), _options(options), _engine(engine) {
    connect(&console, &ui::DebugConsole::OnPanelVisibilityChanged, this, &DebugOptionsHelper::OnPanelVisibilityChanged);
}

void DebugOptionsHelper::OnPanelVisibilityChanged(bool visible) {
    if (!_console.IsInitialized()) return;
    if (visible) {
        _options.InitChoices();
        _options.InitRelations();
        _options.InitPartEpisodes();
    } else if (auto* saves = _engine.Initialized() ? _engine.Find<ICustomSaves>() : nullptr) {
        // The saves are looked up afresh at each closing, and only on an initialised engine; when
        // none is found, nothing is saved.
        saves->SaveAsync();
    }
}
