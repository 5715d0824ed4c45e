// The quiz's mute button. One press silences the game on this device, as the settings screen's sound switch does and
// where it can be turned on again; the button then shows itself crossed out, takes no further press, and its view
// lets it fade away. The settings are saved once the engine is up: a press while it starts, as the quiz runs, waits
// for that.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace device {
class Device;
class IAudio;
}  // namespace device
namespace novel {
class Engine;
}

class SoundButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the quiz.")
    Q_PROPERTY(bool muted READ IsMuted NOTIFY mutedChanged)
public:
    // The device's loudspeaker is the one muted.
    SoundButton(device::Device& device, novel::Engine& engine);

    bool IsMuted() const { return _muted; }
    Q_INVOKABLE void PressSoundButton();

signals:
    void mutedChanged();

private:
    device::IAudio& _audio;
    novel::Engine& _engine;
    bool _muted = false;
};
