/*
 * Passes the device's pause, resume and quit signals on as the service's own, and sets the target
 * frame rate again each time a scene is loaded.
 */
#include "services/foundation/AppLifecycle.h"

#include "core/Clock.h"
#include "device/Device.h"
#include "novel/Engine.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"

namespace {

constexpr int kFullFps = 60;
constexpr int kSavingFps = 30;

}  // namespace

AppLifecycle::AppLifecycle(device::Device& device) : _device(device) {
    connect(&device.lifecycle, &device::Lifecycle::OnPause, this, &AppLifecycle::OnAppPause);
    connect(&device.lifecycle, &device::Lifecycle::OnResume, this, &AppLifecycle::OnAppUnPause);
    connect(&device.lifecycle, &device::Lifecycle::OnQuit, this, &AppLifecycle::OnAppQuit);
    connect(&device.scenes, &device::Scenes::OnSceneLoaded, this, &AppLifecycle::ApplyFrameRate);
    // Holds until the first scene reports that it is loaded; from then on ApplyFrameRate decides.
    Clock::Current().SetTargetFrameRate(kFullFps);
}

AppLifecycle& AppLifecycle::Instance() {
    return novel::Get<AppLifecycle>();
}

int AppLifecycle::GameplayFps() const {
    // Only a stored 1 gives 60; any other number gives 30. ApplyFrameRate asks on scene loads, so
    // a setting changed within a scene does not reach the clock through it before the next load.
    return _device.preferences.GetInt(Constants::UnlimitedFpsEnabled) == 1 ? kFullFps : kSavingFps;
}

// The home screen always runs smoothly; the start and story scenes follow the player's choice.
void AppLifecycle::ApplyFrameRate() {
    Clock::Current().SetTargetFrameRate(IsSceneActive(SceneNames::Home) ? kFullFps : GameplayFps());
}
