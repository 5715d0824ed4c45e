/*
 * Asks the player for leave through signals and stores the answer, where 1 means allowed and a
 * missing value means not.
 */
#include "device/NotificationPermission.h"

#include "core/Signals.h"

namespace device {

namespace {
const QString kAllowedKey = "NotificationsAllowed";
}

bool NotificationPermission::IsGranted() const {
    return _store.GetInt(kAllowedKey) == 1;
}

Task<bool> NotificationPermission::RequestAsync() {
    if (!IsGranted()) co_await OpenSettingsAsync();
    co_return IsGranted();
}

Task<> NotificationPermission::OpenSettingsAsync() {
    // The wait begins before the signal goes out, so a listener that answers at once is still
    // heard.
    const Task<> answered = WaitSignal(*this, &NotificationPermission::OnAnswered);
    if (!std::exchange(_asking, true)) emit OnAskingChanged();
    return answered;
}

void NotificationPermission::Answer(bool allowed) {
    // An answer that nobody asked for changes nothing.
    if (!std::exchange(_asking, false)) return;
    _store.SetInt(kAllowedKey, allowed ? 1 : 0);
    emit OnAskingChanged();
    emit OnAnswered();
}

}  // namespace device
