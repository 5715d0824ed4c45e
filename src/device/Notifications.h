// Local notifications. They are kept in the player's folder, so they outlive the game, and one that falls due while
// the game runs in the background is announced for the desktop to show.
#pragma once

#include "core/JsonRecord.h"
#include "core/Timer.h"
#include "device/Lifecycle.h"
#include "device/NotificationPermission.h"

namespace device {

// The notifications that a player can switch on and off as one, in the system's settings of the app. The game has
// one, and every notification it posts wears the channel's look.
struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    // As a phone counts it: 1 the least, 3 the default (with sound), 4 high (shown over what is on the screen).
    int importance = 3;
    // Pictures of the content's Notifications folder: the small one is a white shape, drawn in the accent colour.
    QString smallIcon;
    QString largeIcon;
    QString accentColor;  // "#RRGGBB"
};

struct Notification {
    int id = 0;
    QString title;
    QString text;
    QDateTime fireTime;
    // Only a group's summary would alert; this one comes without sound.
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

    // Once a run, before the first notification; registering again changes nothing.
    void RegisterChannel(const NotificationChannel& channel);
    // Null until it is registered in this run.
    const NotificationChannel* Channel() const { return _channel ? &*_channel : nullptr; }

    // Gives the id that it has chosen. A notification is never shown while the game is in front, and a tap on it
    // takes it away.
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
    std::optional<NotificationChannel> _channel;
    Timer _nextDelivery{TimeKind::Real};
};

}  // namespace device
