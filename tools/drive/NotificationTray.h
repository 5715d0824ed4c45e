// What the desktop's notification service would be asked to show, kept for the driver to look at: the game's own
// notifier, without a desktop.
#pragma once

#include "device/DesktopNotificationLook.h"

class NotificationTray : public QObject {
public:
    NotificationTray(device::Notifications& notifications, DataFolder& folder, const Content& content);

    // Oldest first.
    const QList<device::DesktopNotification>& Shown() const { return _shown; }

private:
    Task<> Take(device::Notification notification);

    device::DesktopNotificationLook _look;
    QList<device::DesktopNotification> _shown;
};
