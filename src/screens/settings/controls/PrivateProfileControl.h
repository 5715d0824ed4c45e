// The switch that hides the player's public profile from others. A press stores the flag in the global save, uploads
// it and has the public profile published again; showing the stored flag puts the knob in place without a slide.
#pragma once

#include "screens/settings/controls/SettingsToggle.h"

class ICustomSaves;
class SocialProfilesService;

class PrivateProfileControl : public SettingsToggle {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
public:
    PrivateProfileControl(ICustomSaves& saves, SocialProfilesService& social, QObject* parent)
        : SettingsToggle(parent), _saves(saves), _social(social) {}

    void Init() override;
    void ChangeValue() override;

private:
    ICustomSaves& _saves;
    SocialProfilesService& _social;
};
