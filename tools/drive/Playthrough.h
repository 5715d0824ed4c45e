// The real game in a real window, with a pair of hands and eyes. Time passes only when one of these calls says so.
// What cannot be done throws an Error.
#pragma once

#include <QObject>
#include <QSize>
#include <memory>
#include <optional>

#include "drive/Sight.h"
#include "drive/SteppedGame.h"
#include "ui/window/GameWindow.h"

namespace drive {

class Playthrough : public QObject {
    Q_OBJECT
public:
    // Opens the window; the game is still to be started.
    Playthrough(const GameOptions& options, QSize windowSize, const QDateTime& startsAt = {});
    ~Playthrough() override;

    SteppedGame& Stepped() { return _stepped; }
    ui::GameWindow& Window() { return *_window; }
    device::Device& Device() { return _stepped.TheGame().Device(); }

    void Advance(double seconds);
    // Lets time pass until the condition holds; false when it still does not after the limit.
    bool AdvanceUntil(const std::function<bool()>& condition, double limit);
    // Ends the game, by quitting or as a crash would, and starts it again on the same data folder.
    void Relaunch(bool quitFirst);
    // Quits and launches the game of another device on the same backend (SteppedGame::SwitchDevice).
    void SwitchDevice(const QString& name);

    QList<Seen> Look();
    bool Sees(const Word& target) { return Find(Look(), target).has_value(); }
    void SaveScreenshot(const QString& file);
    // The frames that the window asks for during a second in which nobody touches it.
    int CountIdleFrames();
    // The time this thread has spent looking for pictures that are still loading, after each frame: the driver's own
    // work, which a figure of the game's frames leaves out.
    double LookingForPicturesMs() const { return _lookingForPicturesMs; }

    void Tap(const Word& target) { TapAt(Reach(target)); }
    void DoubleTap(const Word& target);
    // With that many fingers at once, side by side across the target's middle.
    void TapWithFingers(const Word& target, int fingers);
    void TapAt(QPoint at);
    // The distance is in layout units.
    void Drag(const Word& target, QPointF distance);
    void DragFrom(QPoint from, QPoint travel);
    // The same with a finger in place of the mouse.
    void Swipe(const Word& target, QPointF distance);
    // In notches; the content moves as in a drag of those signs.
    void Wheel(const Word& target, QPoint notches);
    bool CanType() const;
    void Type(const QString& text);
    void PressKey(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenWindow();
    void CloseWindow();
    void Draw();
    QPoint Reach(const Word& target);

    SteppedGame _stepped;
    QSize _windowSize;
    std::optional<device::AppLinks::Listener> _links;
    std::unique_ptr<ui::GameWindow> _window;
    int _framesAskedFor = 0;
    double _lookingForPicturesMs = 0;
};

// The processor time that the calling thread has used so far.
double ThreadCpuMs();

}  // namespace drive
