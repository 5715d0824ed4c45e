/*
 * Compares the free space where the game's data lies with a fixed limit, and turns a failed query
 * into a negative number, which shows no popup.
 */
#include "screens/startpopups/NotEnoughStoragePopup.h"

#include "core/Log.h"
#include "device/Device.h"
#include "device/DiskSpace.h"
#include "services/foundation/HumanSize.h"

NotEnoughStoragePopup::NotEnoughStoragePopup(device::Device& device)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _device(device) {}

bool NotEnoughStoragePopup::CanBeShown() {
    const qint64 free = GetFreeDiskSpace(_device.data.Path());
    Log::Warning("Storage memory left: " + HumanSize::FormatBytes(free, HumanSize::UnitSystem::SI, 2));
    // 999,999,999 free bytes show the popup, 1,000,000,000 do not, and -1 fails the first test.
    return free >= 0 && free < kEnoughBytes;
}

void NotEnoughStoragePopup::OpenSystemSettings() {
    _device.links.OpenSystemSettings();
}

qint64 NotEnoughStoragePopup::GetFreeDiskSpace(const QString& path) {
    return device::FreeDiskSpace(path).value_or(-1);
}
