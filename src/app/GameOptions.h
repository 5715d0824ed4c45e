// What a run of the game is started with, and the command-line options that the game and the driver share.
#pragma once

#include <QCommandLineParser>
#include <QUrl>

struct GameOptions {
    QString dataDir;
    QStringList contentDirs;  // Searched before the built-in content.
    QUrl backend;             // Empty for the local backend inside the game.
    QString language;         // The device's language; empty for the system's.
    bool debugBuild = false;
};

// Adds the shared options to those the parser has already, and parses. Throws Error, with a line for the user.
GameOptions ParseGameOptions(QCommandLineParser& parser, const QStringList& arguments);
