// Local notifications. They are kept in the player's folder, so they outlive the game, and one that falls due while
// the game runs in the background is announced for the desktop to show.
#pragma once

#include "core/JsonRecord.h"
#include "core/Timer.h"
#include "device/Lifecycle.h"
#include "device/NotificationPermission.h"

namespace device {

struct Notification {
    int id = 0;
    QString title;
    QString text;
    QDateTime fireTime;
    bool silent = false;
    // Handed to the game when a tap on the notification starts it.
    QString intentData;
    JSON_MEMBERS(id, title, text, fireTime, silent, intentData)
};

class Notifications : public QObject {
    Q_OBJECT
public:
    // `tapped` names the notification that started the game: its id, or "next" for the one due first.
    Notifications(DataFolder& folder, Lifecycle& lifecycle, NotificationPermission& permission, const QString& tapped);

    // Gives the id that it has chosen.
    int Post(Notification notification);
    // Whether it still waits or is on display.
    void Cancel(int id);
    void CancelAllScheduled();

    // The one due first comes first.
    const QList<Notification>& Scheduled() const { return _scheduled; }
    const std::optional<Notification>& Launching() const { return _launching; }

signals:
    void OnDisplayed(const device::Notification& notification);
    void OnCancelled(int id);

private:
    void DeliverDue();
    void StoreAndWait();

    DataFolder& _folder;
    Lifecycle& _lifecycle;
    NotificationPermission& _permission;
    QList<Notification> _scheduled;
    std::optional<Notification> _launching;
    Timer _nextDelivery{TimeKind::Real};
};

}  // namespace device
