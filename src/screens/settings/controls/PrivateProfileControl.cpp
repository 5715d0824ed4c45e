#include "screens/settings/controls/PrivateProfileControl.h"

#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/social/SocialProfilesService.h"

void PrivateProfileControl::Init() {
    Follow(PlayerState::IsPrivateProfile(), false);
}

void PrivateProfileControl::ChangeValue() {
    const bool isPrivate = !PlayerState::IsPrivateProfile();
    PlayerState::SetIsPrivateProfile(isPrivate);
    Follow(isPrivate, true);
    _saves.SaveGlobalAsync(true);
    // One publication at a time, the last carrying the last press.
    _social.NotifyOwnProfileChanged();
}
