// Makes the sign-in panels of the screens that place one, such as the player's own profile:
//
//     _signInPanel(panels.Make(SignInPlace::PlayerProfile, this))
#pragma once

#include "novel/Service.h"
#include "screens/account/SocialSignInPanel.h"

class SocialSignInPanels : public novel::Service {
    Q_OBJECT
public:
    SocialSignInPanels(PlayFabService& playFab, novel::Engine& engine, const novel::Navigator& navigator,
                       device::Scenes& scenes, device::Terms& terms, device::Preferences& preferences,
                       const SocialSignInConfiguration& configuration)
        : _parts{playFab, engine, navigator, scenes, terms, preferences, configuration} {}

    // Owned by `host`.
    SocialSignInPanel* Make(SignInPlace place, QObject* host) const {
        return new SocialSignInPanel(place, _parts, host);
    }

private:
    const SignInParts _parts;
};
