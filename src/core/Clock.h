// The one source of time: game time (which can be scaled down to 0), real time, the wall clock and frames.
//
// The program makes one Clock before everything else and destroys it last; waits that are still open then unwind.
// A running clock follows the system; a stepped one moves only in `Advance`. Nothing ticks while nothing waits.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <deque>
#include <map>

#include "core/Cancellation.h"

enum class TimeKind { Game, Real };

class Clock : public QObject {
    Q_OBJECT
public:
    enum Mode { Running, Stepped };

    explicit Clock(Mode mode);
    ~Clock() override;
    static Clock& Current();

    // Seconds since the clock was made.
    double GameTime() const;
    double RealTime() const;
    // The device's local date and time.
    QDateTime WallTime() const;
    void SetWallTime(const QDateTime& now);

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale);
    int TargetFrameRate() const { return _frameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    // Calls `action` on the main thread once the code that is running now has returned: at the end of this frame.
    static void Post(std::function<void()> action);
    // Ends after that much time. `Delay`, `DelayReal` and `NextFrame` below are the usual way to call it.
    Task<> Wait(double seconds, TimeKind kind, const CancellationToken& token);

    bool IsStepped() const { return _mode == Stepped; }
    // Lets posted actions, Qt events and all `PendingWork` run to their end, without moving time.
    void Settle();
    // Moves a stepped clock on, settling at every moment at which a wait ends.
    void Advance(double seconds);
    // Advances until the condition holds; false when it does not within that time.
    bool AdvanceUntil(const std::function<bool()>& condition, double withinSeconds);

signals:
    void OnTimeScaleChanged();

private:
    using Micros = qint64;
    // By due time, then in the order in which they began.
    using Waits = std::map<std::pair<Micros, quint64>, CompletionSource<>>;

    Micros Now(TimeKind kind) const;
    std::optional<Micros> TimeToNextWait() const;
    void EndDueWaits();
    void ArmTimer();
    void RunPosted();

    Mode _mode;
    QElapsedTimer _elapsed;
    QTimer _timer;
    Micros _steppedTime = 0;
    Micros _gameTimeAtScaling = 0;
    Micros _realTimeAtScaling = 0;
    double _timeScale = 1;
    int _frameRate = 60;
    QDateTime _steppedWallStart = QDateTime::currentDateTime();
    qint64 _wallShiftMs = 0;
    Waits _gameWaits;
    Waits _realWaits;
    quint64 _lastWaitId = 0;
    std::deque<std::function<void()>> _posted;
};

// Work outside the main thread's control (a worker thread, a loopback request) that `Clock::Settle` waits for.
// Made and destroyed on the main thread.
class PendingWork {
public:
    PendingWork() { ++_count; }
    ~PendingWork() { --_count; }
    Q_DISABLE_COPY_MOVE(PendingWork)
    static bool Any() { return _count > 0; }

private:
    static inline int _count = 0;
};

Task<> Delay(double gameSeconds, const CancellationToken& token = {});
Task<> DelayReal(double seconds, const CancellationToken& token = {});
// Frames come at the target frame rate, also while game time stands still.
Task<> NextFrame(const CancellationToken& token = {});
Task<> EndOfFrame();

// True when the task ended, in whatever way, within that much real time.
template <class T>
Task<bool> EndsWithin(Task<T> task, double seconds) {
    const CompletionSource<bool> ended;
    CancellationSource timeOut;
    DelayReal(seconds, timeOut.Token()).WhenDone([ended] { ended.SetResult(false); });
    task.WhenDone([ended, timeOut]() mutable {
        ended.SetResult(true);
        timeOut.Cancel();
    });
    return ended.GetTask();
}
