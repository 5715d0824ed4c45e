// vantorel-server: the local backend on its own, for several games started with --backend URL.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <iostream>

#include "core/Error.h"
#include "core/Files.h"
#include "core/Text.h"
#include "server/Backend.h"

namespace {

constexpr const char* kTokenVariable = "VANTOREL_OPERATOR_TOKEN";

// A file or the environment keeps the token out of the list of processes, where every local user can read it.
std::string OperatorToken(const QCommandLineParser& parser) {
    // Gathers each source that is set, so that two at once are refused instead of one silently
    // winning.
    QStringList given;
    if (parser.isSet("operator-token")) given << parser.value("operator-token");
    if (parser.isSet("operator-token-file")) {
        const QString file = parser.value("operator-token-file");
        // A file that cannot be read counts as empty, so it stops the start just as a blank one
        // does. Trimming drops a line break at the end of the file, which would otherwise become
        // part of the token.
        given << QString::fromUtf8(ReadFile(file).value_or("")).trimmed();
        if (given.last().isEmpty()) throw Error(file + " holds no operator token");
    }
    // A variable that is set to empty text counts as given too, and so clashes with either option.
    if (qEnvironmentVariableIsSet(kTokenVariable)) given << qEnvironmentVariable(kTokenVariable);
    if (given.size() > 1) {
        throw Error(QString("give the operator token one way: --operator-token, --operator-token-file or ") +
                    kTokenVariable);
    }
    return given.value(0).toStdString();
}

server::Limits ReadLimits(const QCommandLineParser& parser) {
    if (!parser.isSet("limits")) return {};
    const QString file = parser.value("limits");
    const auto bytes = ReadFile(file);
    if (!bytes) throw Error("cannot read " + file);
    const auto limits = FromJsonText<server::Limits>(*bytes, file);
    // RateLimit caps a bucket at its burst, so with a burst of 0 no bucket could reach the one
    // token that a call takes.
    const bool allPositive = limits.requestSeconds > 0 && limits.keepAliveSeconds > 0 &&
                             limits.connectionsPerAddress > 0 && limits.ticketHours > 0 &&
                             limits.newPlayers.burst > 0 && limits.signIns.burst > 0 && limits.wrongPasswords > 0 &&
                             limits.valueBytes > 0 && limits.playerBytes > 0 && limits.playerKeys > 0;
    if (!allPositive) throw Error(file + ": every limit must be above 0");
    return limits;
}

server::BackendOptions ReadOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Vantorel's local backend.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port to listen on; 0 takes a free one.", "port", "8750"},
        {"host", "The address to listen on. Traffic is not encrypted.", "address", "127.0.0.1"},
        {"db", "The database file.", "file", "backend.sqlite"},
        {"content", "The game's content folder.", "folder", Content::BuiltInFolder()},
        {"operator-token",
         QString("Opens the routes under /operator/ to \"Authorization: Bearer <token>\". Other local users can "
                 "read it here: prefer --operator-token-file or the environment variable ") +
             kTokenVariable + ".",
         "token"},
        {"operator-token-file", "Reads the operator token from the file.", "file"},
        {"limits", "A JSON object of the limits to change; see server/README.md.", "file"},
        {"debug-mode",
         "Follow the rules of a debug build: accept the experience it grants itself, end league weeks daily and run "
         "the league's test commands."},
    });
    // Ends the process itself after --help or an unknown option, so the code below sees known
    // options only.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) throw Error("unexpected argument; see --help");
    const auto port = ParseInt(parser.value("port"));
    if (!port || *port < 0 || *port > UINT16_MAX) throw Error("--port needs a number from 0 to 65535");

    return {.database = parser.value("db").toStdString(),
            .content = Content({parser.value("content")}),
            .host = parser.value("host").toStdString(),
            .port = *port,
            .operatorToken = OperatorToken(parser),
            .debugMode = parser.isSet("debug-mode"),
            .limits = ReadLimits(parser)};
}

}  // namespace

// The try spans the whole body, so an exception from the options or the backend's start ends as a
// message on stderr and exit code 1. The locals are already destroyed when the handler runs.
int main(int argc, char** argv) try {
    // Blocked before any thread starts, so that only sigwait below gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Threads inherit the mask of the one that starts them. A thread without it could take the
    // signal, whose default action ends the process with no destructor run.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication application(argc, argv);
    const server::Backend backend(ReadOptions(application));
    // endl flushes, so a program that reads this through a pipe gets the address at once.
    std::cout << "Listening on " << backend.Url() << std::endl;

    int received = 0;
    // A signal that came during the start is still pending and ends the wait at once. Returning
    // then destroys the backend before the application, in reverse order of their construction.
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "vantorel-server: " << error.what() << '\n';
    return 1;
}
