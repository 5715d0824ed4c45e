// The sound switch. Sound counts as on while the engine's master volume rounds to 1, halves to the even side, so 0.5
// is off. Turning it on sets 0.99, never quite 1, and each press saves the engine's settings, where the volume lives.
#pragma once

#include "screens/settings/controls/SettingsToggle.h"

namespace novel {
class AudioManager;
class StateManager;
}  // namespace novel

class SoundControl : public SettingsToggle {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
public:
    static constexpr double kOnVolume = 0.99;

    SoundControl(novel::AudioManager& audio, novel::StateManager& state, QObject* parent)
        : SettingsToggle(parent), _audio(audio), _state(state) {}

    static bool IsSoundOn(double masterVolume);

    void Init() override;
    void ChangeValue() override;

private:
    novel::AudioManager& _audio;
    novel::StateManager& _state;
};
