/*
 * Keeps scheduled notifications in a file and delivers them as they fall due. The list stays
 * sorted by fire time, so only its first entry needs watching. Posting or cancelling writes the
 * file and runs DeliverDue(), which removes what is due and sets the timer for the rest.
 */
#include "device/Notifications.h"

#include <QRandomGenerator>

namespace device {

namespace {

constexpr auto kFile = "notifications.json";
// Lower ids are left to callers that use fixed ones.
constexpr int kFirstId = 10'000;
// The wall clock can jump, as it does when the machine wakes up.
constexpr double kLongestWaitSeconds = 60;

QList<Notification> Parse(const QByteArray& bytes) {
    return FromJsonText<QList<Notification>>(bytes, kFile);
}

double SecondsUntil(const Notification& notification) {
    return double(Clock::Current().WallTime().msecsTo(notification.fireTime)) / 1000;
}

}  // namespace

Notifications::Notifications(DataFolder& folder, Lifecycle& lifecycle, NotificationPermission& permission,
                             const QString& tapped)
    : _folder(folder), _lifecycle(lifecycle), _permission(permission) {
    // The size test holds for any list; what matters is that Parse() throws on text it cannot
    // read.
    const auto isReadable = [](const QByteArray& bytes) { return Parse(bytes).size() >= 0; };
    _scheduled = Parse(folder.Read(kFile, isReadable).value_or("[]"));
    const auto found = std::ranges::find_if(_scheduled, [&](const Notification& notification) {
        return tapped == "next" || tapped == ToText(notification.id);
    });
    // Copied before DeliverDue() runs, since that removes the notification from the list if its
    // time has come.
    if (found != _scheduled.end()) _launching = *found;
    if (!_scheduled.isEmpty()) DeliverDue();
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    if (!_channel) _channel = channel;
}

int Notifications::Post(Notification notification) {
    // Random, because ids travel with the global save and must not name another device's notifications.
    notification.id = QRandomGenerator::global()->bounded(kFirstId, std::numeric_limits<int>::max());
    // Goes in after any with the same time, so equal times keep the order of posting: into 10, 20,
    // 20 a new 20 goes last.
    const auto later = std::ranges::upper_bound(_scheduled, notification.fireTime, {}, &Notification::fireTime);
    _scheduled.insert(later, notification);
    // A notification already due is delivered in this call, before the caller has its id.
    StoreAndWait();
    return notification.id;
}

void Notifications::Cancel(int id) {
    if (_scheduled.removeIf([id](const Notification& notification) { return notification.id == id; })) StoreAndWait();
    // Sent even when nothing was waiting, because the notification may have left the list and be
    // on display.
    emit OnCancelled(id);
}

void Notifications::CancelAllScheduled() {
    _scheduled.clear();
    StoreAndWait();
}

void Notifications::DeliverDue() {
    const qsizetype before = _scheduled.size();
    while (!_scheduled.isEmpty() && SecondsUntil(_scheduled.first()) <= 0) {
        const Notification due = _scheduled.takeFirst();
        // One that falls due while the game is in front, or without permission, is dropped rather
        // than kept for later.
        if (_lifecycle.IsPaused() && _permission.IsGranted()) emit OnDisplayed(due);
    }
    if (_scheduled.size() != before) _folder.Write(kFile, ToJsonText(_scheduled, true));
    if (_scheduled.isEmpty()) return _nextDelivery.Stop();
    // A delivery 150 seconds away is looked at again after 60, 120 and 150 seconds, each time
    // against the current wall clock.
    _nextDelivery.Once(std::min(SecondsUntil(_scheduled.first()), kLongestWaitSeconds), [this] { DeliverDue(); });
}

void Notifications::StoreAndWait() {
    _folder.Write(kFile, ToJsonText(_scheduled, true));
    DeliverDue();
}

}  // namespace device
