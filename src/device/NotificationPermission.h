// The player's leave to show notifications. A desktop has no system dialog for it, so the window shows one of ours
// while IsAsking() and passes the choice to Answer(). The choice is remembered across runs.
#pragma once

#include <QObject>

#include "core/Task.h"
#include "device/Preferences.h"

namespace device {

class NotificationPermission : public QObject {
    Q_OBJECT
public:
    explicit NotificationPermission(Preferences& store) : _store(store) {}

    bool IsGranted() const;
    // Asks the player, unless they have already agreed; true when notifications are allowed.
    Task<bool> RequestAsync();
    // Stands in for the system's settings page: asks whatever the last answer was, and ends when the player is back.
    Task<> OpenSettingsAsync();

    bool IsAsking() const { return _asking; }
    void Answer(bool allowed);

signals:
    void OnAskingChanged();
    void OnAnswered();

private:
    Preferences& _store;
    bool _asking = false;
};

}  // namespace device
