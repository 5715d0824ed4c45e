// What the desktop's notification service is shown of a local notification, which it draws in its own look.
//
// A desktop has no channels: the channel's importance becomes the urgency, and its id a category of ours, while its
// name and description show nowhere. Nor has it an accent colour, so the small icon, a white shape, is drawn in that
// colour into the player's folder and shown as the program's icon; the large icon is the notification's picture.
#pragma once

#include <QHash>
#include <QVariantMap>

#include "core/Content.h"
#include "core/Task.h"
#include "device/Notifications.h"

namespace device {

// The arguments of the service's Notify call that depend on the notification.
struct DesktopNotification {
    QString appIcon;  // a file address, or empty
    QString summary;
    QString body;  // the service reads markup
    QVariantMap hints;
};

class DesktopNotificationLook : public QObject {
public:
    DesktopNotificationLook(const Notifications& notifications, DataFolder& folder, const Content& content)
        : _notifications(notifications), _folder(folder), _content(content) {}

    // Ends once its icons are on the disk.
    Task<DesktopNotification> LookOf(Notification notification);

private:
    Task<QString> SmallIconOf(QString name, QString color);
    QString LargeIconOf(const QString& name) const;

    const Notifications& _notifications;
    DataFolder& _folder;
    const Content& _content;
    QHash<QString, QString> _drawnIcons;
};

}  // namespace device
