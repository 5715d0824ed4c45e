// A stepped clock and a device on a scratch folder: what tests of the layers below the whole game stand on.
#pragma once

#include "device/Device.h"
#include "device/FakePlatform.h"
#include "support/Testing.h"

class TestDevice {
public:
    explicit TestDevice(const QStringList& contentFolders = {}) : content(contentFolders) { Reopen(); }

    // A new device on the same folder, as on the next launch.
    void Reopen() {
        _device.reset();
        _data.reset();
        _data.emplace(folder.Path("data"));
        _device.emplace(*_data, content, platform.Parts(folder.Path("Pictures/Vantorel")), "en", debugBuild);
    }

    device::Device& operator*() { return *_device; }
    device::Device* operator->() { return &*_device; }

    // Read by the next Reopen.
    bool debugBuild = false;
    Clock clock{Clock::Stepped};
    ScratchFolder folder;
    FakePlatform platform;
    Content content;

private:
    std::optional<DataFolder> _data;
    std::optional<device::Device> _device;
};
