/*
 * Registers the editor's popup as a type, passing no constructor arguments here; the headers of
 * services its constructor takes are included alongside.
 */
#include "screens/profile/editor/ProfileEditor.h"

#include "device/Preferences.h"
#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/profile/editor/IconSelectionPopup.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/ICustomSaves.h"
#include "services/player/Wallet.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"

void AddProfileEditor(novel::UIRegistry& uis) {
    uis.Add<IconSelectionPopup>();
}
