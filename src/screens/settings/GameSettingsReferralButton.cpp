/*
 * Opens the referral screen in place of the settings and reports the press. The event goes out
 * only after the screen was found and shown; if the navigator finds none, the tap does nothing.
 */
#include "screens/settings/GameSettingsReferralButton.h"

#include "novel/uis/Navigator.h"
#include "screens/settings/SettingsLinks.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/ReferralAnalytics.h"

GameSettingsReferralButton::GameSettingsReferralButton(const novel::Navigator& navigator, novel::ManagedUI& settings)
    : QObject(&settings), _navigator(navigator), _settings(settings) {}

void GameSettingsReferralButton::OnClick() {
    auto* referral = _navigator.Find<IReferralScreen>();
    if (!referral) return;
    referral->ShowInPlaceOf(_settings);
    ReferralAnalytics::SendEvent(CommonEventsData::RpSettingPressedEvent);
}
