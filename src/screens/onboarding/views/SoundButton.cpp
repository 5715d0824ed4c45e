/*
 * Silences the master volume on the first press and has the settings saved once the engine is
 * initialized.
 */
#include "screens/onboarding/views/SoundButton.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/state/StateManager.h"

SoundButton::SoundButton(device::Device& device, novel::Engine& engine) : _audio(device.audio), _engine(engine) {}

void SoundButton::PressSoundButton() {
    // Nothing here unmutes, so one press is all it takes.
    if (_muted) return;
    _muted = true;
    _audio.SetMasterVolume(0);
    emit mutedChanged();
    _engine.WhenInitialized(this, [this] { _engine.Get<novel::StateManager>().SaveSettingsAsync(); });
}
