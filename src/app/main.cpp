/*
 * Runs the game in a window, from reading the options to the end of the event loop. Play either
 * hands a link to a game that is already running and returns, or builds clock, platform, game and
 * window in that order, so that they are destroyed in reverse. Quitting hides the window at once
 * but keeps the loop going until pending work is done or the limit has passed.
 */
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "app/Game.h"
#include "app/Online.h"
#include "app/Program.h"
#include "app/QuitSignals.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "device/DesktopNotifier.h"
#include "device/DesktopPlatform.h"
#include "ui/window/GameWindow.h"

namespace {

// How long quitting waits for the last upload. Files are always waited for.
constexpr std::chrono::seconds kQuitLimit{4};

// Needs the application object to exist, since the arguments come from it; RunProgram makes it
// before calling Play.
GameOptions ReadOptions() {
    QCommandLineParser parser;
    parser.setApplicationDescription("Vantorel: interactive illustrated stories.");
    GameOptions options = ParseGameOptions(parser, QCoreApplication::arguments());
    if (!parser.positionalArguments().isEmpty()) {
        throw Error("Unexpected argument '" + parser.positionalArguments().first() + "'. See --help.");
    }
    if (options.dataDir.isEmpty()) options.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    options.debugBuild = VANTOREL_DEBUG_BUILD;
    return options;
}

void ExitWhenWorkIsDone() {
    auto* check = new QTimer(qApp);
    // The deadline starts when the lambda is made, so the four seconds count from the quit and not
    // from each check.
    check->callOnTimeout([deadline = QDeadlineTimer(kQuitLimit)] {
        if (!PendingWork::Any() || deadline.hasExpired()) QCoreApplication::exit();
    });
    check->start(20);
}

int Play() {
    const GameOptions options = ReadOptions();
    // As on a phone, a link opens the game that is already there rather than a second one.
    if (!options.appLink.isEmpty() && device::AppLinks::HandToRunningGame(options.dataDir, options.appLink)) {
        std::puts("The game that is running has opened the link.");
        return 0;
    }
    const Clock clock(Clock::Running);
    device::DesktopPlatform platform(RemoteBackendOf(options));
    Game game(options, platform.Parts());
    const device::AppLinks::Listener links(game.Device().appLinks, game.Device().data.Path());
    // RunProgram falls back to the offscreen platform without a display, so Qt itself would not
    // complain and the game would run unseen.
    if (!HasDisplay()) throw Error("there is no display to open a window on");

    // Declared after the game, so it is destroyed before it, as CreateWindow requires.
    const auto window = game.CreateWindow();
    device::Device& device = game.Device();
    const device::DesktopNotifier notifier(game.Engine().Get<device::Notifications>(), device.data, device.content);
    const QuitSignals quitSignals(device.lifecycle);
    // Otherwise hiding the window in the quit handler could end the loop before the last upload is
    // through.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&device.lifecycle, &device::Lifecycle::OnQuit, window.get(), [&] {
        window->hide();
        ExitWhenWorkIsDone();
    });
    // The signal can come from the render thread; with the window as context the lambda runs on
    // the window's own thread.
    QObject::connect(
        window.get(), &QQuickWindow::frameSwapped, window.get(),
        [&] { Log::Info("Vantorel " + device.info.appVersion + " shows the scene " + device.scenes.Active()); },
        Qt::SingleShotConnection);

    game.Start();
    window->show();
    return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, Play);
}
