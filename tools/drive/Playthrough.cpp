#include "drive/Playthrough.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <ctime>

// For the leak checker: Qt's software renderer never frees the textures of a window's last frame.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:QSGTexture::QSGTexture";
}

namespace drive {

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr double kLookInterval = 0.1;
constexpr double kAppearLimit = 10;
constexpr double kRestLimit = 1.5;
}  // namespace

Playthrough::Playthrough(const GameOptions& options, QSize windowSize, const QDateTime& startsAt)
    : _stepped(options, startsAt), _windowSize(windowSize) {
    OpenWindow();
}

Playthrough::~Playthrough() {
    CloseWindow();
}

// As the program's start does, the window's game takes the links of later starts.
void Playthrough::OpenWindow() {
    _links.emplace(Device().appLinks, Device().data.Path());
    _window = _stepped.TheGame().CreateWindow();
    _window->installEventFilter(this);
    _window->resize(_windowSize);
    _window->show();
    if (!QTest::qWaitForWindowExposed(_window.get())) throw Error("the window did not open");
    _window->requestActivate();
}

void Playthrough::CloseWindow() {
    _window.reset();
    _links.reset();
}

void Playthrough::Relaunch(bool quitFirst) {
    if (quitFirst) _stepped.Quit();
    CloseWindow();
    _stepped.Recreate();
    OpenWindow();
    _stepped.TheGame().Start();
}

void Playthrough::SwitchDevice(const QString& name) {
    _stepped.Quit();
    CloseWindow();
    _stepped.SwitchDevice(name);
    OpenWindow();
    _stepped.TheGame().Start();
}

// Frames are drawn by Draw() alone, so that layouts happen at the same moments of a journey on any machine.
bool Playthrough::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest) return false;
    ++_framesAskedFor;
    return true;
}

double ThreadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

void Playthrough::Draw() {
    const auto loading = [this] {
        const double before = ThreadCpuMs();
        const bool found = IsLoadingPictures(*_window);
        _lookingForPicturesMs += ThreadCpuMs() - before;
        return found;
    };
    // A layout can start loading pictures, and a loaded picture can change the layout.
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    for (bool loaded = true; loaded;) {
        QEvent frame(QEvent::UpdateRequest);
        static_cast<QObject&>(*_window).event(&frame);
        _stepped.clock.Settle();
        for (loaded = false; loading(); loaded = true) {
            if (deadline.hasExpired()) throw Error("a picture never finished loading");
            QTest::qWait(1);
        }
    }
}

void Playthrough::Advance(double seconds) {
    constexpr int mostFramesDrawn = 30;
    const int draws = std::clamp(qCeil(seconds / kLookInterval), 1, mostFramesDrawn);
    for (int i = 0; i < draws; ++i) {
        _stepped.clock.Advance(seconds / draws);
        Draw();
    }
}

bool Playthrough::AdvanceUntil(const std::function<bool()>& condition, double limit) {
    for (int looks = qCeil(limit / kLookInterval); !condition(); --looks) {
        if (looks == 0) return false;
        _stepped.clock.Advance(kLookInterval);
    }
    return true;
}

QList<Seen> Playthrough::Look() {
    Draw();
    return drive::Look(*_window);
}

void Playthrough::SaveScreenshot(const QString& file) {
    if (!_window) throw Error("there is no window: the game did not start again");
    Draw();
    QFileInfo(file).dir().mkpath(".");
    if (!_window->grabWindow().save(file)) throw Error("cannot write " + file);
}

int Playthrough::CountIdleFrames() {
    // The platform passes a request on after a short real delay, which a busy machine stretches: a frame that is asked
    // for ends the wait at once, and only an idle window waits it out.
    constexpr int requestDelayMs = 30;
    constexpr int busyMachineDelayMs = 250;
    Draw();
    QTest::qWait(requestDelayMs);
    Draw();
    _framesAskedFor = 0;
    _stepped.clock.Advance(1);
    (void)QTest::qWaitFor([this] { return _framesAskedFor > 0; }, busyMachineDelayMs);
    return _framesAskedFor;
}

// Like a player, waits for the target to appear and to stop sliding or fading. One that never rests is hit anyway.
QPoint Playthrough::Reach(const Word& target) {
    if (!AdvanceUntil([&] { return Sees(target); }, kAppearLimit)) {
        throw Error(target.AsWritten() + " is not on the screen");
    }
    std::optional<Seen> seen;
    const auto rests = [&] {
        const std::optional<Seen> before = std::exchange(seen, Find(Look(), target));
        return seen && before && seen->area == before->area && seen->opacity == before->opacity;
    };
    AdvanceUntil(rests, kRestLimit);
    if (!seen) throw Error(target.AsWritten() + " left the screen before it could be touched");
    return seen->area.center().toPoint();
}

void Playthrough::TapAt(QPoint at) {
    constexpr int doubleClickGapMs = 1000;
    QTest::mousePress(_window.get(), Qt::LeftButton, {}, at, doubleClickGapMs);
    QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, at);
    _stepped.clock.Advance(kFrame);
}

void Playthrough::DoubleTap(const Word& target) {
    const QPoint at = Reach(target);
    TapAt(at);
    TapAt(at);
}

void Playthrough::TapWithFingers(const Word& target, int fingers) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    const int apart = qRound(30 * _window->Scale());
    const QPoint middle = Reach(target);
    const auto at = [&](int finger) { return middle + QPoint((2 * finger - fingers + 1) * apart / 2, 0); };

    // Each sequence goes to the window as one event when it ends.
    {
        QTest::QTouchEventSequence down = QTest::touchEvent(_window.get(), screen);
        for (int finger = 0; finger < fingers; ++finger) down.press(finger, at(finger));
    }
    Advance(kFrame);
    {
        QTest::QTouchEventSequence up = QTest::touchEvent(_window.get(), screen);
        for (int finger = 0; finger < fingers; ++finger) up.release(finger, at(finger));
    }
    _stepped.clock.Advance(kFrame);
}

void Playthrough::Drag(const Word& target, QPointF distance) {
    DragFrom(Reach(target), (distance * _window->Scale()).toPoint());
}

void Playthrough::DragFrom(QPoint from, QPoint travel) {
    constexpr int moves = 18;
    const int frameMs = qRound(kFrame * 1000);

    QTest::mousePress(_window.get(), Qt::LeftButton, {}, from);
    for (int move = 1; move <= moves; ++move) {
        QTest::mouseMove(_window.get(), from + travel * move / moves, frameMs);
        _stepped.clock.Advance(kFrame);
    }
    QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, from + travel, frameMs);
    _stepped.clock.Advance(kFrame);
}

void Playthrough::Swipe(const Word& target, QPointF distance) {
    constexpr int moves = 18;
    static QPointingDevice* const screen = QTest::createTouchDevice();
    const QPoint from = Reach(target);
    const QPoint travel = (distance * _window->Scale()).toPoint();

    QTest::touchEvent(_window.get(), screen).press(0, from);
    for (int move = 1; move <= moves; ++move) {
        QTest::touchEvent(_window.get(), screen).move(0, from + travel * move / moves);
        Advance(kFrame);  // the window holds a finger's moves back until a frame is drawn
    }
    QTest::touchEvent(_window.get(), screen).release(0, from + travel);
    _stepped.clock.Advance(kFrame);
}

void Playthrough::Wheel(const Word& target, QPoint notches) {
    const QPoint at = Reach(target);
    QWheelEvent turn(at, _window->mapToGlobal(at), {}, notches * int(QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(_window.get(), &turn);
    _stepped.clock.Advance(kFrame);
}

bool Playthrough::CanType() const {
    const QQuickItem* focus = _window->activeFocusItem();
    return focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

void Playthrough::PressKey(const QString& name) {
    const QKeySequence key(name);
    if (key.isEmpty() || key[0].key() == Qt::Key_unknown) throw Error("there is no key " + name);
    // Shortcuts reach only the active window, and a bare display has nobody to activate it.
    _window->requestActivate();
    if (!QTest::qWaitForWindowActive(_window.get())) throw Error("the window does not take keys");
    QTest::keySequence(_window.get(), key);
    _stepped.clock.Advance(kFrame);
}

void Playthrough::Type(const QString& text) {
    if (!CanType()) throw Error("no text field has the focus");
    for (const char32_t character : text.toStdU32String()) {
        if (character == '\n') {
            QTest::keyClick(_window.get(), Qt::Key_Return);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
            QCoreApplication::sendEvent(_window.get(), &press);
        }
    }
    _stepped.clock.Advance(kFrame);
}

}  // namespace drive
