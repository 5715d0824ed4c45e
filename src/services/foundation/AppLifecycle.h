// The pause, resume and quit events that services and screens follow, and the frame rate of each scene.
// It is there before the engine starts.
#pragma once

#include "novel/Service.h"

namespace device {
class Device;
}

class AppLifecycle : public novel::Service {
    Q_OBJECT
public:
    explicit AppLifecycle(device::Device& device);
    static AppLifecycle& Instance();

    // The frame rate inside a story, which the player can raise in the settings.
    int GameplayFps() const;

signals:
    void OnAppPause();
    void OnAppUnPause();
    void OnAppQuit();

private:
    void ApplyFrameRate();

    device::Device& _device;
};
