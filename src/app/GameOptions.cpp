/*
 * Turns the command line into GameOptions and refuses unusable values with an Error before any of
 * the game is built.
 */
#include "app/GameOptions.h"

#include <QRegularExpression>

#include "core/Error.h"

Content ContentOf(const GameOptions& options) {
    // With --content a --content b the list is a, b, built-in.
    return Content(options.contentDirs + QStringList{Content::BuiltInFolder()});
}

GameOptions ParseGameOptions(QCommandLineParser& parser, const QStringList& arguments) {
    parser.addOptions({
        {{"h", "help"}, "Show this text."},
        {"data-dir", "The player's folder: preferences, saves and the log.", "DIR"},
        {"content", "A content folder whose files stand in for the built-in ones. May be repeated.", "DIR"},
        {"backend", "The address of a backend, in place of the one inside the game.", "URL"},
        {"language", "The device's language, as a two-letter code.", "CODE"},
        {"notification", "Start as a tap on a notification would: its id in notifications.json, or \"next\".", "ID"},
        {"app-link", "Start as opening this link would.", "URL"},
    });
    // parse() reports a bad option by returning false, so the caller gets an exception it can
    // print, where process() would end the program itself.
    if (!parser.parse(arguments)) throw Error(parser.errorText() + " See --help.");
    // showHelp ends the process, so --help works even beside values that the checks below refuse.
    if (parser.isSet("help")) parser.showHelp();

    const GameOptions options{
        .dataDir = parser.value("data-dir"),
        .contentDirs = parser.values("content"),
        .backend = QUrl(parser.value("backend"), QUrl::StrictMode),
        .language = parser.value("language"),
        .notification = parser.value("notification"),
        .appLink = parser.value("app-link"),
    };
    // "localhost:8080" is refused, because QUrl takes "localhost" for its scheme.
    const bool isWebAddress = options.backend.scheme() == "http" || options.backend.scheme() == "https";
    // An absent option leaves an empty address, which is valid, so the check depends on isSet.
    if (parser.isSet("backend") && (!isWebAddress || options.backend.host().isEmpty())) {
        throw Error("--backend needs an http or https address, such as http://localhost:8080");
    }
    // "es" passes; "ES" and "es-MX" do not.
    if (parser.isSet("language") && !QRegularExpression("^[a-z]{2}$").match(options.language).hasMatch()) {
        throw Error("--language needs a two-letter code, such as es");
    }
    // An empty folder would otherwise look like an absent option, and the program would quietly
    // use its default one.
    if (parser.isSet("data-dir") && options.dataDir.isEmpty()) throw Error("--data-dir needs a folder");
    return options;
}
