/*
 * Adds the referral screen and its reward popup to the registry, each by its type alone.
 */
#include "screens/referral/Referral.h"

#include "device/Device.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/referral/GetReferralRewardPopup.h"
#include "screens/referral/ReferralScreenUI.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "ui/debug/DebugConsole.h"

void AddReferral(novel::UIRegistry& uis) {
    uis.Add<ReferralScreenUI>();
    uis.Add<GetReferralRewardPopup>();
}
