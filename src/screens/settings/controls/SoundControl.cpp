#include "screens/settings/controls/SoundControl.h"

#include <cmath>

#include "novel/audio/AudioManager.h"
#include "novel/state/StateManager.h"

bool SoundControl::IsSoundOn(double masterVolume) {
    // The default rounding mode takes a half to the even neighbour.
    return std::nearbyint(masterVolume) == 1;
}

void SoundControl::Init() {
    Follow(IsSoundOn(_audio.MasterVolume()), true);
}

void SoundControl::ChangeValue() {
    const bool on = !IsOn();
    _audio.SetMasterVolume(on ? kOnVolume : 0);
    Follow(on, true);
    _state.SaveSettingsAsync();
}
