/*
 * Opens the notification settings, waits for the player's return and passes a grant on to the
 * reminders service.
 */
#include "services/messages/RequestNotifications.h"

#include "core/Clock.h"

namespace {
constexpr double kStatusDelaySeconds = 0.3;
}

Task<> RequestNotifications::RequestPermission() {
    // A second request during the wait ends here, so one return is not reported twice.
    auto waiting = _waitingReturnFromSettings.TryEnter();
    if (!waiting) co_return;
    co_await _permission.OpenSettingsAsync();
    waiting.reset();

    co_await Delay(kStatusDelaySeconds);
    const bool enabled = _notifications.AreNotificationsEnabled();
    Log::Info(Format("[RequestNotifications] notificationsEnabled={0}", enabled));
    if (enabled) _notifications.NotificationsGrantedEvent();
}
