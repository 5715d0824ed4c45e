/*
 * Shows the bonus on offer, runs the stored action when the player takes it, and reports showing,
 * taking and closing to analytics.
 */
#include "screens/referral/GetReferralRewardPopup.h"

#include "core/Text.h"
#include "screens/shared/Translate.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/ReferralAnalytics.h"

using namespace CommonEventsData;

void GetReferralRewardPopup::SetRewardInfo(int referralBonus) {
    _bonus = referralBonus;
    _getButtonText = Format(Translate("Referral/get_diamonds"), referralBonus);
    emit changed();
}

void GetReferralRewardPopup::Show() {
    // Drops an action left from an earlier showing, so OnGetReward has to be called after Show,
    // not before.
    _onGetReward = {};
    ManagedUI::Show();
    ReferralAnalytics::SendEvent(RpPopupRewardShownEvent);
}

// A second press while the popup fades out finds no action left.
void GetReferralRewardPopup::GetReward() {
    if (!Visible()) return;
    Hide();
    if (const auto onGetReward = std::exchange(_onGetReward, {})) onGetReward();
    ReferralAnalytics::SendEvent(RpPopupRewardGetEvent);
}

void GetReferralRewardPopup::Close() {
    if (!Visible()) return;
    Hide();
    ReferralAnalytics::SendEvent(RpPopupRewardCloseEvent);
}
