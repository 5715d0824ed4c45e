/*
 * Relays the engine's progress signal as its own while enabled. It looks for an engine only when
 * it is switched on, so one created later is heard after switching it off and on again.
 */
#include "ui/widgets/EngineInitializationUI.h"

#include "novel/Engine.h"

EngineInitializationUI::EngineInitializationUI() {
    SetEnabled(true);
}

void EngineInitializationUI::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    disconnect(_progress);
    if (enabled && novel::Engine::Exists()) {
        _progress = connect(&novel::Engine::Current(), &novel::Engine::OnInitializationProgress, this,
                            &EngineInitializationUI::initializationProgress);
    }
    emit enabledChanged();
}
