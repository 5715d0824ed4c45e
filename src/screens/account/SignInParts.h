// What the sign-in panels and their buttons work with. SocialSignInPanels holds it for them.
#pragma once

#include "device/Preferences.h"
#include "device/Scenes.h"
#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/account/SocialSignInConfiguration.h"
#include "services/account/PlayFabService.h"

// Where a panel sits, which its analytics events name.
enum class SignInPlace { PlayerProfile, Leaderboard };

// The "from" of the events.
inline QString FromOf(SignInPlace place) {
    return place == SignInPlace::Leaderboard ? "leaderboard" : "player_profile";
}

struct SignInParts {
    PlayFabService& playFab;
    novel::Engine& engine;
    const novel::Navigator& navigator;
    device::Scenes& scenes;
    device::Terms& terms;
    device::Preferences& preferences;
    const SocialSignInConfiguration& configuration;
};
