/*
 * Keeps the choice as 1 or 0 in the preferences and shows it through Follow, then sets the frame
 * rate.
 */
#include "screens/settings/controls/FpsControl.h"

#include "core/Clock.h"
#include "device/Preferences.h"
#include "services/foundation/AppLifecycle.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"

void FpsControl::Init() {
    Follow(_preferences.GetInt(Constants::UnlimitedFpsEnabled) == 1, true);
    ApplyFrameRate();
}

void FpsControl::ChangeValue() {
    const bool on = _preferences.GetInt(Constants::UnlimitedFpsEnabled) == 0;
    // Stored before ApplyFrameRate, which is not handed the new choice but asks the lifecycle for
    // the rate.
    _preferences.SetInt(Constants::UnlimitedFpsEnabled, on ? 1 : 0);
    Follow(on, true);
    ApplyFrameRate();
}

void FpsControl::ApplyFrameRate() const {
    if (IsSceneActive(SceneNames::Game)) Clock::Current().SetTargetFrameRate(_lifecycle.GameplayFps());
}
