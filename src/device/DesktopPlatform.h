// The real clipboard, browser, loudspeaker and network. Needs a QGuiApplication.
#pragma once

#include <QUrl>
#include <memory>

#include "device/BackendProbe.h"
#include "device/DesktopAudio.h"
#include "device/Platform.h"

namespace device {

class DesktopPlatform : IClipboard, ILinks {
public:
    // Without an address the backend runs inside the game, and is always reachable.
    explicit DesktopPlatform(const QUrl& backend);

    Platform Parts();

private:
    QString Text() const override;
    void SetText(const QString& text) override;
    bool Launch(const QUrl& url) override;
    bool LaunchSystemSettings() override;

    DesktopAudio _audio;
    Reachability _reachability;
    std::unique_ptr<BackendProbe> _probe;
};

}  // namespace device
