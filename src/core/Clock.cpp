/*
 * Drives waits from two maps ordered by due time, one for game time and one for real time. Wait
 * adds an entry, ArmTimer aims a single timer at the earliest, and EndDueWaits ends what is due
 * and arms the timer again. A stepped clock leaves the timer alone: AdvanceUntil moves time by
 * hand from one wait to the next and settles in between. Posted actions have a queue of their own,
 * which RunPosted works off in rounds.
 */
#include "core/Clock.h"

#include <QCoreApplication>
#include <cmath>

namespace {

constexpr double kMicrosPerSecond = 1e6;
constexpr double kLongestWaitSeconds = 1e9;
// A wait longer than this makes the timer fire early; EndDueWaits then finds nothing due and arms
// it again.
constexpr qint64 kLongestTimerMs = 3'600'000;
constexpr int kSettleLimitMs = 120'000;

Clock* current = nullptr;

qint64 ToMicros(double seconds) {
    return seconds > 0 ? std::llround(std::min(seconds, kLongestWaitSeconds) * kMicrosPerSecond) : 0;
}

}  // namespace

Clock::Clock(Mode mode) : _mode(mode) {
    Q_ASSERT(!current);
    current = this;
    _elapsed.start();
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &Clock::EndDueWaits);
}

// Cancelled waits may post actions or begin new waits as they unwind, hence the loop. `current` is
// cleared last, because that code may still ask for the clock.
Clock::~Clock() {
    qDeleteAll(QObjectList(children()));
    while (!_gameWaits.empty() || !_realWaits.empty() || !_posted.empty()) {
        for (auto* waits : {&_gameWaits, &_realWaits}) {
            for (const auto& [key, wait] : std::exchange(*waits, {})) wait.Cancel();
        }
        RunPosted();
    }
    current = nullptr;
}

Clock& Clock::Current() {
    if (!current) qFatal("There is no Clock");
    return *current;
}

Clock::Micros Clock::Now(TimeKind kind) const {
    const Micros real = IsStepped() ? _steppedTime : _elapsed.nsecsElapsed() / 1000;
    if (kind == TimeKind::Real) return real;
    // Game time runs on from the last change of scale: if 0.5 was set when both times were 10 s,
    // then at 14 s of real time it is 12 s.
    return _gameTimeAtScaling + std::llround(double(real - _realTimeAtScaling) * _timeScale);
}

double Clock::GameTime() const {
    return double(Now(TimeKind::Game)) / kMicrosPerSecond;
}

double Clock::RealTime() const {
    return double(Now(TimeKind::Real)) / kMicrosPerSecond;
}

QDateTime Clock::WallTime() const {
    const auto now = IsStepped() ? _steppedWallStart.addMSecs(_steppedTime / 1000) : QDateTime::currentDateTime();
    return now.addMSecs(_wallShiftMs);
}

void Clock::SetWallTime(const QDateTime& now) {
    _wallShiftMs += WallTime().msecsTo(now);
}

void Clock::SetTimeScale(double scale) {
    if (scale == _timeScale) return;
    // Both starting points must be taken before the scale changes, and game time first, as it is
    // worked out from the old real one.
    _gameTimeAtScaling = Now(TimeKind::Game);
    _realTimeAtScaling = Now(TimeKind::Real);
    _timeScale = std::max(scale, 0.0);
    ArmTimer();
    emit OnTimeScaleChanged();
}

void Clock::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond == _frameRate) return;
    _frameRate = std::max(framesPerSecond, 1);
}

void Clock::Post(std::function<void()> action) {
    if (!current) return action();
    // One queued call serves the whole round, so it is requested just for the first action.
    if (current->_posted.empty()) QMetaObject::invokeMethod(current, &Clock::RunPosted, Qt::QueuedConnection);
    current->_posted.push_back(std::move(action));
}

void Clock::RunPosted() {
    // What these actions post in turn waits for the next round, so that input is never starved.
    for (const auto& action : std::exchange(_posted, {})) action();
}

Task<> Clock::Wait(double seconds, TimeKind kind, const CancellationToken& token) {
    auto& waits = kind == TimeKind::Game ? _gameWaits : _realWaits;
    // At least 1 microsecond, so that a wait begun while EndDueWaits runs is not yet due there;
    // repeated waits of 0 would otherwise keep its loop going. The id keeps waits with the same
    // due time apart.
    const std::pair key(Now(kind) + std::max<Micros>(ToMicros(seconds), 1), ++_lastWaitId);
    const CompletionSource<> wait;
    waits.emplace(key, wait);
    // Set before the guard, so that a token already cancelled still takes the entry out again.
    wait.GetTask().WhenDone([&waits, key] { waits.erase(key); });
    token.Guard(wait);
    ArmTimer();
    return wait.GetTask();
}

std::optional<Clock::Micros> Clock::TimeToNextWait() const {
    std::optional<Micros> next;
    if (!_realWaits.empty()) next = _realWaits.begin()->first.first - Now(TimeKind::Real);
    if (!_gameWaits.empty() && _timeScale > 0) {
        const auto left = double(_gameWaits.begin()->first.first - Now(TimeKind::Game));
        // Turns game time into real time: 3 s left at scale 0.5 are 6 s. At scale 0 game waits
        // never come due, so they are left out above.
        const auto game = Micros(std::ceil(left / _timeScale));
        next = std::min(next.value_or(game), game);
    }
    if (next) next = std::max<Micros>(*next, 0);
    return next;
}

void Clock::EndDueWaits() {
    const Micros gameNow = Now(TimeKind::Game);
    const Micros realNow = Now(TimeKind::Real);
    for (const auto& [waits, now] : {std::pair(&_gameWaits, gameNow), std::pair(&_realWaits, realNow)}) {
        while (!waits->empty() && waits->begin()->first.first <= now) {
            // A copy, because ending the wait erases its entry through the callback set in Wait.
            // That also moves the loop on.
            const auto wait = waits->begin()->second;
            wait.SetResult();
        }
    }
    ArmTimer();
}

void Clock::ArmTimer() {
    if (IsStepped()) return;
    if (const auto next = TimeToNextWait()) {
        // Rounds up to whole milliseconds, 1200 microseconds to 2 ms, so that the timer does not
        // fire before the wait is due.
        _timer.start(int(std::min((*next + 999) / 1000, kLongestTimerMs)));
    } else {
        _timer.stop();
    }
}

void Clock::Settle() {
    QElapsedTimer waited;
    waited.start();
    QTimer wakeUp;
    do {
        const bool onlyWaiting = _posted.empty() && PendingWork::Any();
        // Wakes the event loop every 20 ms, so that the time limit is checked even when no event
        // comes.
        if (onlyWaiting) wakeUp.start(20);
        QCoreApplication::processEvents(onlyWaiting ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RunPosted();
        if (waited.hasExpired(kSettleLimitMs)) throw Error("background work does not come to an end");
    } while (!_posted.empty() || PendingWork::Any());
}

void Clock::Advance(double seconds) {
    AdvanceUntil([] { return false; }, seconds);
}

bool Clock::AdvanceUntil(const std::function<bool()>& condition, double withinSeconds) {
    Q_ASSERT(IsStepped());
    const Micros end = _steppedTime + ToMicros(withinSeconds);
    for (Settle(); !condition(); Settle()) {
        if (_steppedTime >= end) return false;
        // With waits due in 1 s and 4 s and a limit of 3 s, time stops at 1 s and then at 3 s. The
        // condition is tested once more at the end before this gives up.
        _steppedTime = std::min(end, _steppedTime + TimeToNextWait().value_or(end));
        EndDueWaits();
    }
    return true;
}

Task<> Delay(double gameSeconds, const CancellationToken& token) {
    return Clock::Current().Wait(gameSeconds, TimeKind::Game, token);
}

Task<> DelayReal(double seconds, const CancellationToken& token) {
    return Clock::Current().Wait(seconds, TimeKind::Real, token);
}

Task<> NextFrame(const CancellationToken& token) {
    // Frames lie on a fixed grid, so that everything that moves is updated in the same one.
    const auto& clock = Clock::Current();
    const qint64 frame = ToMicros(1.0 / clock.TargetFrameRate());
    // At 60 frames a second a frame is 16667 microseconds; at 20000 the wait is 13334, up to the
    // second grid line. Exactly on a line it is a whole frame.
    return DelayReal(double(frame - ToMicros(clock.RealTime()) % frame) / kMicrosPerSecond, token);
}

Task<> EndOfFrame() {
    const CompletionSource<> source;
    Clock::Post([source] { source.SetResult(); });
    return source.GetTask();
}
