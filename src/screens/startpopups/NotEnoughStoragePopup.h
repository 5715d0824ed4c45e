// Warns, as a start popup, that the device is running out of room for the stories, and opens the system's settings,
// where the player can make room.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/shared/StartPopups.h"

namespace device {
class Device;
}

class NotEnoughStoragePopup : public novel::ManagedUI, public IDisplayableOnStart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
public:
    // From this much free room on, the popup stays away.
    static constexpr qint64 kEnoughBytes = 1'000'000'000;

    explicit NotEnoughStoragePopup(device::Device& device);

    // A disk that cannot be asked counts as roomy: the warning could only be a guess.
    bool CanBeShown() override;
    // Opens the system's settings; the popup stays, for the player to come back to.
    Q_INVOKABLE void OpenSystemSettings();
    Q_INVOKABLE void Close() { Hide(); }

    // The free bytes, negative when the disk cannot be asked.
    static qint64 GetFreeDiskSpace(const QString& path);

private:
    device::Device& _device;
};
