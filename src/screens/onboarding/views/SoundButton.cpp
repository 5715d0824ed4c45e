#include "screens/onboarding/views/SoundButton.h"

#include "device/Audio.h"
#include "novel/Engine.h"
#include "novel/state/StateManager.h"

SoundButton::SoundButton(device::IAudio& audio, novel::Engine& engine) : _audio(audio), _engine(engine) {}

void SoundButton::PressSoundButton() {
    if (_muted) return;
    _muted = true;
    _audio.SetMasterVolume(0);
    emit mutedChanged();
    _engine.WhenInitialized(this, [this] { _engine.Get<novel::StateManager>().SaveSettingsAsync(); });
}
