// What a run of the game is started with, and the command-line options that the game and the driver share.
#pragma once

#include <QCommandLineParser>
#include <QUrl>
#include <chrono>
#include <functional>

#include "core/Content.h"

namespace cloud {
class Transport;
}

struct GameOptions {
    QString dataDir;
    QStringList contentDirs;  // Searched before the built-in content.
    QUrl backend;             // Empty for the local backend inside the game.
    QString language;         // The device's language; empty for the system's.
    QString notification;     // The local notification whose tap starts the game: its id, or "next".
    QString appLink;          // The link that opens the game.
    bool debugBuild = false;

    // For the driver and tests: what stands in for the real network, and for the date of the backend inside the game.
    cloud::Transport* network = nullptr;
    std::function<std::chrono::system_clock::time_point()> backendClock;
    // Opens the operator's routes of the backend inside the game to this token; empty keeps them closed.
    std::string operatorToken;
};

// The content folders of the options, then the built-in one.
Content ContentOf(const GameOptions& options);

// Adds the shared options to those the parser has already, and parses. Throws Error, with a line for the user.
GameOptions ParseGameOptions(QCommandLineParser& parser, const QStringList& arguments);
