/*
 * Spaces the rating requests with counters in the preferences, which CanBeShown checks and Show
 * advances. A dismissal goes through the sheet, whose Closed signal hides the popup once it is
 * down.
 */
#include "screens/startpopups/RateUsPopup.h"

#include "device/Preferences.h"
#include "services/foundation/Constants.h"

RateUsPopup::RateUsPopup(device::Preferences& preferences, const RateUsConfiguration& configuration)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _preferences(preferences) {
    _storePage.SetAndroidUrl(configuration.storePageUrl);
    connect(&_bottomSheet, &ui::BottomSheetPanel::Closed, this, &RateUsPopup::OnSheetClosed);
}

bool RateUsPopup::CanBeShown() {
    if (_preferences.GetInt(Constants::LaunchesCount) <= 1 || _preferences.GetInt(kCompletedKey) == 1) return false;
    if (const int toSkip = _preferences.GetInt(kSessionsToShowKey); toSkip > 0) {
        // Being asked uses up the skip that Show set: shown at launch 2, passed over at 3, shown
        // again at 4, if each launch asks once.
        _preferences.SetInt(kSessionsToShowKey, toSkip - 1);
        _preferences.Save();
        return false;
    }
    return _preferences.GetInt(kShownCountKey) < kMaxShownCount;
}

void RateUsPopup::Show() {
    ManagedUI::Show();
    _bottomSheet.ShowPanel();
    _preferences.SetInt(kShownCountKey, _preferences.GetInt(kShownCountKey) + 1);
    _preferences.SetInt(kSessionsToShowKey, 1);
    _preferences.Save();
}

void RateUsPopup::Hide() {
    _bottomSheet.ClosePanel();
    ManagedUI::Hide();
}

void RateUsPopup::RateNow() {
    _preferences.SetInt(kCompletedKey, 1);
    // Stored before the player leaves for the store.
    _preferences.Save();
    _storePage.LoadURL();
    Dismiss();
}

void RateUsPopup::Dismiss() {
    // With the sheet already hidden there is no slide to wait for.
    if (!_bottomSheet.IsHidden()) return _bottomSheet.ClosePanel();
    ManagedUI::Hide();
}

void RateUsPopup::OnSheetClosed() {
    // After Hide the popup may already be gone when the sheet reports that it closed.
    if (Visible()) ManagedUI::Hide();
}
