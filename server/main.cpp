// vantorel-server: the local backend on its own, for several games started with --backend URL.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <iostream>

#include "core/Error.h"
#include "core/Text.h"
#include "server/Backend.h"

namespace {

server::BackendOptions ReadOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Vantorel's local backend.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port to listen on; 0 takes a free one.", "port", "8750"},
        {"host", "The address to listen on. Traffic is not encrypted.", "address", "127.0.0.1"},
        {"db", "The database file.", "file", "backend.sqlite"},
        {"content", "The game's content folder.", "folder", Content::BuiltInFolder()},
        {"operator-token", "Opens the routes under /operator/ to \"Authorization: Bearer <token>\".", "token"},
        {"allow-debug-grants", "Accept the experience that debug builds grant themselves."},
    });
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) throw Error("unexpected argument; see --help");
    const auto port = ParseInt(parser.value("port"));
    if (!port || *port < 0 || *port > UINT16_MAX) throw Error("--port needs a number from 0 to 65535");

    return {.database = parser.value("db").toStdString(),
            .content = Content({parser.value("content")}),
            .host = parser.value("host").toStdString(),
            .port = *port,
            .operatorToken = parser.value("operator-token").toStdString(),
            .allowDebugGrants = parser.isSet("allow-debug-grants")};
}

}  // namespace

int main(int argc, char** argv) try {
    // Blocked before any thread starts, so that only sigwait below gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication application(argc, argv);
    const server::Backend backend(ReadOptions(application));
    std::cout << "Listening on " << backend.Url() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "vantorel-server: " << error.what() << '\n';
    return 1;
}
