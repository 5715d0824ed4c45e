// Plays through the system's default output. The multimedia libraries start with the first sound.
#pragma once

#include "device/Audio.h"

namespace device {

class DesktopAudio : public QObject, public IAudio {
    Q_OBJECT
public:
    std::unique_ptr<ISound> Play(const QString& file, double volume, bool loop) override;

    double MasterVolume() const override { return _masterVolume; }
    void SetMasterVolume(double volume) override;
    void SetPaused(bool paused) override;
    bool IsPaused() const { return _paused; }

signals:
    void OnChanged();

private:
    double _masterVolume = 1;
    bool _paused = false;
};

}  // namespace device
