// For buttons that send the player to the notification settings. A service, so that the return is noticed even when
// the button has gone meanwhile.
#pragma once

#include "core/Flow.h"
#include "services/messages/LocalNotificationsService.h"

class RequestNotifications : public novel::Service {
    Q_OBJECT
public:
    RequestNotifications(device::NotificationPermission& permission, LocalNotificationsService& notifications)
        : _permission(permission), _notifications(notifications) {}

    // Raises the service's `OnNotificationGranted` when the player comes back with notifications allowed.
    Task<> RequestPermission();
    void OpenSettings() { _permission.OpenSettingsAsync(); }
    bool AreNotificationsEnabled() const { return _permission.IsGranted(); }

private:
    device::NotificationPermission& _permission;
    LocalNotificationsService& _notifications;
    Flow _waitingReturnFromSettings;
};
