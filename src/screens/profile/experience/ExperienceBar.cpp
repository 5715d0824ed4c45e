/*
 * Registers the experience bar as a type, passing none of its constructor's arguments here.
 */
#include "screens/profile/experience/ExperienceBar.h"

#include "device/Terms.h"
#include "novel/uis/UIManager.h"
#include "screens/profile/experience/ExperienceBarUI.h"
#include "services/player/ICustomSaves.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddExperienceBar(novel::UIRegistry& uis) {
    uis.Add<ExperienceBarUI>();
}
