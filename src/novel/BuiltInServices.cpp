/*
 * Registers the story engine's standard services. Except for the actor registry, which is built
 * here, each line only records how to make a service; the construction waits for
 * Engine::InitializeAsync.
 */
#include "novel/BuiltInServices.h"

#include "core/DataFolder.h"
#include "novel/Engine.h"
#include "novel/actors/ActorRegistry.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/layered/BigPrefabService.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/actors/printers/TextPrinterManager.h"
#include "novel/actors/stage/BackgroundManager.h"
#include "novel/actors/stage/CharacterManager.h"
#include "novel/actors/stage/SpawnManager.h"
#include "novel/audio/AudioManager.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/Backlog.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/FontSettings.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"

namespace novel {

void AddBuiltInServices(Engine& engine) {
    // The state manager has the lowest priority value and the variables the next one up. The
    // others share the ordinary priority, so they start in the order of these lines, save that a
    // service comes after those its constructor takes. Moving a line can therefore change the
    // start-up.
    engine.Add<StateManager>({.priority = StartPhase::State});
    engine.Add<VariableManager>({.priority = StartPhase::Variables, .doNotReset = true});
    engine.Add<LocalizationManager>();
    engine.Add<ScriptManager>();
    // Like the variables, the player keeps its state when a jump between scripts resets the
    // services.
    engine.Add<ScriptPlayer>({.doNotReset = true});
    engine.AddReady(std::make_unique<ActorRegistry>());
    engine.Add<BigPrefabService>();
    engine.Add<BackgroundManager>();
    engine.Add<CharacterManager>();
    engine.Add<SpawnManager>();
    engine.Add<TextPrinterManager>();
    engine.Add<ChoiceHandlerManager>();
    engine.Add<Backlog>();
    engine.Add<ContinueInput>();
    engine.Add<AudioManager>();
    engine.Add<FontSettings>();
    engine.Add<UIManager>();
    engine.Add<Navigator>();
}

}  // namespace novel
