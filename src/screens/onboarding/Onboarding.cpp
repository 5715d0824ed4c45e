/*
 * Makes one quiz, kept by the engine, and hands that same object out both as the first-launch
 * intro and as an overlay, so what is started is also what is drawn.
 */
#include "screens/onboarding/Onboarding.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/uis/Navigator.h"
#include "screens/onboarding/OnboardingUI.h"
#include "services/catalogue/AnimatedCoversService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/PlayerSession.h"
#include "ui/window/Overlays.h"

void AddOnboarding(novel::Engine& engine, ui::Overlays& overlays) {
    auto& quiz = engine.Keep(engine.Construct<OnboardingUI>());
    engine.Provide<IFirstLaunchIntro>(quiz);
    overlays.Add(quiz);
}
