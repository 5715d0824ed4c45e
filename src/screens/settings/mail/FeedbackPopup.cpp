/*
 * Collects an answer address and leaves by one of three buttons. The mail button records the
 * press, hands the address to LoadUrl and hides the popup. The other two send their own event and
 * meet in Postpone, which stores a delay, saves and hides; they differ in the number they pass. A
 * new showing clears the last address before it reports itself.
 */
#include "screens/settings/mail/FeedbackPopup.h"

#include <QRegularExpression>

#include "device/Preferences.h"
#include "screens/settings/mail/LoadUrl.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

namespace {

// As good as never: the launch count will not reach it.
constexpr int kNeverAgain = 99999;
constexpr int kLaunchesUntilAskedAgain = 3;

}  // namespace

FeedbackPopup::FeedbackPopup(LoadUrl& load, device::Preferences& preferences, ICustomSaves& saves)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _load(load),
      _preferences(preferences),
      _saves(saves) {}

void FeedbackPopup::SetAddress(const QString& address) {
    if (address == _address) return;
    _address = address;
    emit addressChanged();
}

bool FeedbackPopup::IsValidAddress(const QString& address) {
    static const QRegularExpression kAddress(R"(^[^\s@]+@[^\s@]+\.[^\s@]+$)",
                                             QRegularExpression::UseUnicodePropertiesOption);
    return kAddress.match(address).hasMatch();
}

void FeedbackPopup::OnMailButtonClick() {
    // With an address that does not pass, the press does nothing and the popup stays open.
    if (!AddressValid()) return;
    _preferences.SetInt(FeedbackPopupPressedButtonClick, 1);
    _preferences.Save();
    AnalyticsManager::Instance().SendEvent(FeedbackPopupPressedEvent);
    _load.MailFeedback(_address);
    Hide();
}

void FeedbackPopup::OnCloseButtonClick() {
    AnalyticsManager::Instance().SendEvent(FeedbackPopupCloseEvent);
    Postpone(kNeverAgain);
}

void FeedbackPopup::OnMaybeLaterClick() {
    AnalyticsManager::Instance().SendEvent(FeedbackPopupLaterEvent);
    Postpone(kLaunchesUntilAskedAgain);
}

void FeedbackPopup::HandleVisibilityChanged(bool visible) {
    // Hiding is ignored here, as the buttons send their own events.
    if (!visible) return;
    SetAddress({});
    // SetAddress signals nothing when the address was already empty, so the view is told
    // separately to empty its field.
    emit cleared();
    AnalyticsManager::Instance().SendEvent(FeedbackPopupShownEvent);
}

void FeedbackPopup::Postpone(int launches) {
    PlayerState::SetFeedbackPopupDelay(launches);
    _preferences.Save();
    _saves.SaveGlobalAsync(false);
    Hide();
}
