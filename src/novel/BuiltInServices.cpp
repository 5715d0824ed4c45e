#include "novel/BuiltInServices.h"

#include <limits>

#include "novel/Engine.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"

namespace novel {

void AddBuiltInServices(Engine& engine) {
    constexpr int kFirst = std::numeric_limits<int>::min();
    engine.Add<VariableManager>({.priority = kFirst + 1});
    engine.Add<LocalizationManager>();
    engine.Add<UIManager>();
}

}  // namespace novel
