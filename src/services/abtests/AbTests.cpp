/*
 * Adds the A/B test service to the engine in its own start phase, with the flag that exempts it
 * from resets.
 */
#include "services/abtests/AbTests.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"
#include "services/abtests/AbTestsService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/StartPhases.h"

void AddAbTests(novel::Engine& engine) {
    engine.Add<AbTestsService>({.priority = StartPhase::AbTests, .doNotReset = true});
}
