// The loudspeaker. Volumes run from 0 to 1; a sound is heard at its own volume times the master volume.
#pragma once

#include <QObject>
#include <memory>

namespace device {

// One piece of music or one effect while it plays. Destroying it stops it.
class ISound : public QObject {
    Q_OBJECT
public:
    virtual void SetVolume(double volume) = 0;

signals:
    // The end was reached, or the file cannot be played. Never raised from within Play.
    void OnFinished();
};

class IAudio {
public:
    virtual ~IAudio() = default;

    // Never null: without a sound device the sound is silent, and finishes at once unless it loops.
    virtual std::unique_ptr<ISound> Play(const QString& file, double volume, bool loop) = 0;

    virtual double MasterVolume() const = 0;
    virtual void SetMasterVolume(double volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace device
