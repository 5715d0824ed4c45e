// Shows local notifications through the desktop's notification service. Without one, nothing is shown.
#pragma once

#include <QHash>

#include "device/DesktopNotificationLook.h"

namespace device {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    DesktopNotifier(Notifications& notifications, DataFolder& folder, const Content& content);

private:
    Task<> Show(Notification notification);
    void Close(int id);

    DesktopNotificationLook _look;
    QHash<int, uint> _desktopIds;
};

}  // namespace device
