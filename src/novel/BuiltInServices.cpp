#include "novel/BuiltInServices.h"

#include <limits>

#include "core/DataFolder.h"
#include "novel/Engine.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"

namespace novel {

void AddBuiltInServices(Engine& engine) {
    constexpr int kFirst = std::numeric_limits<int>::min();
    engine.Add<StateManager>({.priority = kFirst});
    engine.Add<VariableManager>({.priority = kFirst + 1, .doNotReset = true});
    engine.Add<LocalizationManager>();
    engine.Add<ScriptManager>();
    engine.Add<ScriptPlayer>({.doNotReset = true});
    engine.Add<UIManager>();
}

}  // namespace novel
