// Shows local notifications through the desktop's notification service. Without one, nothing is shown.
#pragma once

#include <QHash>

#include "device/Notifications.h"

namespace device {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(Notifications& notifications);

private:
    void Show(const Notification& notification);
    void Close(int id);

    QHash<int, uint> _desktopIds;
};

}  // namespace device
