#include "app/Program.h"

#include <execinfo.h>
#include <unistd.h>
#include <QFileInfo>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>

#include "core/DebugLog.h"
#include "core/Log.h"
#include "ui/window/GameWindow.h"

namespace {

// "GameView.qml:12 (onClicked)", or nothing where Qt does not say.
QString PlaceOf(const QMessageLogContext& context) {
    if (!context.file) return {};
    QString place = QString::fromUtf8(context.file).section('/', -1) + ':' + QString::number(context.line);
    if (context.function) place += QString(" (%1)").arg(QString::fromUtf8(context.function));
    return place;
}

// Qt's remarks on the machine it starts on are of no use to a player, unless it cannot start at all.
void PrintOnlyFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

#if defined(__SANITIZE_ADDRESS__)
void PrintStackOnCrash() {}  // the sanitizer reports a crash with its own stack
#else
// A crash prints its stack on the console before the process ends as it would have, so that a fault seen once on a
// loaded machine can still be read. Only async-signal-safe calls run in the handler.
void PrintStack(int signal) {
    constexpr char kHeader[] = "Crashed; the stack:\n";
    (void)!write(STDERR_FILENO, kHeader, sizeof kHeader - 1);
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void PrintStackOnCrash() {
    void* warmUp[1];
    backtrace(warmUp, 1);  // loads the unwinder now, since loading it inside the handler could allocate
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, PrintStack);
}
#endif

}  // namespace

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) return Log::Debug(text);
    const bool failed = type == QtCriticalMsg || type == QtFatalMsg;
    Log::Write(failed ? Log::Level::Error : Log::Level::Warning, failed ? LogType::Assert : LogType::Warning,
               kQtWarningPrefix + text, PlaceOf(context));
}

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int RunProgram(int argc, char** argv, const std::function<int()>& body) {
    PrintStackOnCrash();
    if (!HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::GameWindow::PrepareProcess();
    qInstallMessageHandler(PrintOnlyFatal);
    const QGuiApplication application(argc, argv);
    ui::GameWindow::ChooseRenderer();
    qInstallMessageHandler(LogQtMessage);
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QFileInfo(argv[0]).fileName()), error.what());
        return 1;
    }
}
