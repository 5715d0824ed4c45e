// Whether the game is in front of the player. The window reports here; each change is announced once.
#pragma once

#include <QObject>

namespace device {

class Lifecycle : public QObject {
    Q_OBJECT
public:
    bool IsPaused() const { return _paused; }
    bool IsQuitting() const { return _quitting; }

    void Pause();
    void Resume();
    // Announces OnQuit; the program ends once the writes and calls that the listeners started are through.
    void Quit();

signals:
    void OnPause();
    void OnResume();
    void OnQuit();

private:
    bool _paused = false;
    bool _quitting = false;
};

}  // namespace device
