/*
 * Turns a tapped reminder into a single grant of diamonds. CanBeShown decides and marks the offer
 * as used, Show fills in the amount and reports the popup, and Claim hides it, pays and reports
 * again. The amount shown and the amount paid both come from the configuration.
 */
#include "screens/bonus/FreeDiamondsPopup.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/player/Wallet.h"
#include "services/progress/profile/PlayerProfileService.h"

using namespace CommonEventsData;

FreeDiamondsPopup::FreeDiamondsPopup(const FreeDiamondsConfiguration& configuration,
                                     LocalNotificationsService& notifications, PlayerProfileService& profile,
                                     Wallet& wallet)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _configuration(configuration),
      _notifications(notifications),
      _profile(profile),
      _wallet(wallet) {}

bool FreeDiamondsPopup::CanBeShown() {
    const std::optional<QString> offer = _notifications.TryGetOfferIdToShow();
    // Without an offer the method leaves before the mark below, so an ordinary start does not use
    // up the popup.
    if (!offer || _profile.FreeDiamondsPopupShown()) return false;
    // Kept with the next global save, as the claim's grant asks for one.
    _profile.FreeDiamondsPopupProcess();
    return *offer == LocalNotificationsService::FreeDiamondsOfferId;
}

void FreeDiamondsPopup::Show() {
    ManagedUI::Show();
    _bonusAmountText = QString::number(_configuration.retentionBonusAmount);
    emit changed();
    SendEvent(RetentionPopupShownEvent);
}

void FreeDiamondsPopup::Claim() {
    if (!Visible()) return;
    // Hiding comes before the grant, since the visibility check above is what turns a repeated
    // claim away.
    Hide();
    _wallet.Grant(CurrencyType::Diamonds, _configuration.retentionBonusAmount, GrantReason::FreeDiamonds);
    SendEvent(RetentionPopupClaimEvent);
}

void FreeDiamondsPopup::SendEvent(const QString& eventName) const {
    EventParameters parameters;
    // When there is no reminder text the parameter is left out altogether, rather than sent empty.
    if (const std::optional<QString> body = _notifications.TryGetDeeplinkBodyText())
        parameters.Set(PushTextProp, *body);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
