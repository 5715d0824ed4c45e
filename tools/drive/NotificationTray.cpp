/*
 * Has each displayed notification made into its desktop look, and lists it only once that awaited
 * look is ready.
 */
#include "drive/NotificationTray.h"

NotificationTray::NotificationTray(device::Notifications& notifications, DataFolder& folder, const Content& content)
    : _look(notifications, folder, content) {
    connect(&notifications, &device::Notifications::OnDisplayed, this, &NotificationTray::Take);
}

Task<> NotificationTray::Take(device::Notification notification) {
    _shown.append(co_await _look.LookOf(std::move(notification)));
}
