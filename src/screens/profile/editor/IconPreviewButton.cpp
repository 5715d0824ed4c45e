/*
 * Answers whether the bound avatar is unlocked by asking the profile service.
 */
#include "screens/profile/editor/IconPreviewButton.h"

#include "services/progress/profile/PlayerProfileService.h"

bool IconPreviewButton::Owned() const {
    return _profile.AvatarUnlocked(Item().id);
}
