/*
 * Plays a journey, one command a line, against a stepped game. The options are parsed from the
 * command line and, for a file, once more with those that the file adds. Each line is then split,
 * executed and followed by a check for Qt warnings, and a failure at either step ends the run with
 * the line's number and some evidence. After the last line the game quits and the warnings are
 * checked once more.
 */
#include <QDir>
#include <QFile>

#include "app/Program.h"
#include "core/Text.h"
#include "drive/Commands.h"
#include "drive/Operator.h"
#include "ui/window/Viewport.h"

namespace {

const QByteArray kOptionsLine = "# options:";

struct Setup {
    GameOptions game;
    QSize windowSize = ui::Viewport::kDesignSize;
    QString file;
    QDateTime startsAt;
};

Setup ReadSetup(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays the game on a hand-stepped clock, from the lines in FILE or on standard input. A line in FILE that\n"
        "starts with \"# options:\" adds options. A target T is an objectName, name[N] or a \"visible text\".\n" +
        drive::DescribeCommands());
    parser.addPositionalArgument("FILE", "The journey to play.", "[FILE]");
    parser.addOptions({
        {"debug-build", "Switch the debug behaviour on."},
        {"size", "The window's size.", "WIDTHxHEIGHT"},
        {"at", "The date and time at which the game starts, such as 2026-12-30T20:00:00Z; now by default.", "WHEN"},
        {"verbose", "Print the game's log."},
    });

    Setup setup{.game = ParseGameOptions(parser, arguments), .file = parser.positionalArguments().value(0)};
    if (parser.positionalArguments().size() > 1) throw Error("one journey at a time. See --help.");
    setup.game.debugBuild = parser.isSet("debug-build");
    setup.game.operatorToken = drive::kOperatorToken;
    if (parser.isSet("size")) {
        const QStringList sides = parser.value("size").split('x');
        // A side that is missing or no number becomes 0, which makes the size empty: "432" alone
        // gives 432 by 0 and is refused below.
        setup.windowSize = {sides.value(0).toInt(), sides.value(1).toInt()};
        if (setup.windowSize.isEmpty()) throw Error("--size needs a width and a height, such as 432x768");
    }
    if (parser.isSet("at")) {
        setup.startsAt = QDateTime::fromString(parser.value("at"), Qt::ISODate);
        if (!setup.startsAt.isValid()) throw Error("--at needs a date and time, such as 2026-12-30T20:00:00Z");
    }
    Log::SetConsoleEnabled(parser.isSet("verbose"));
    return setup;
}

QStringList OptionsIn(QFile& journey) {
    QStringList options;
    // Peeking leaves the read position at the start, so that Drive still reads the journey from
    // its first line.
    for (const QByteArray& line : journey.peek(journey.size()).split('\n')) {
        if (!line.startsWith(kOptionsLine)) continue;
        for (const drive::Word& word : drive::SplitLine(line.mid(kOptionsLine.size()))) options << word.text;
    }
    return options;
}

void FailOnWarnings(const Log::Collector& log) {
    QStringList warnings = log.Lines(Log::Level::Warning).filter(kQtWarningPrefix);
    warnings.removeDuplicates();
    if (!warnings.isEmpty()) throw Error(warnings.join('\n'));
}

// What helps to see why a line failed: a screenshot and the game's last complaints.
QString Evidence(drive::Playthrough& play, const QString& name) {
    QString evidence = "\nScreenshot: ";
    const QString screenshot =
        QDir::temp().filePath(Format("{0}-failed-{1}.png", name, QCoreApplication::applicationPid()));
    // A screenshot that fails must not hide the error being reported, so its own message takes the
    // picture's place.
    try {
        play.SaveScreenshot(screenshot);
        evidence += screenshot;
    } catch (const std::exception& error) {
        evidence += error.what();
    }
    const QStringList complaints = play.Stepped().log.Lines(Log::Level::Warning);
    // The cut to eight comes before the filter, so fewer may be printed. The minimum is needed
    // because last() must not be asked for more than there is.
    for (const QString& line : complaints.last(std::min<qsizetype>(complaints.size(), 8))) {
        if (!line.contains(kQtWarningPrefix)) evidence += "\nLog: " + line;
    }
    return evidence;
}

int Drive() {
    Setup setup = ReadSetup(QCoreApplication::arguments());
    QFile journey(setup.file);
    if (setup.file.isEmpty()) {
        journey.open(stdin, QIODevice::ReadOnly);
    } else if (journey.open(QIODevice::ReadOnly)) {
        // The file's options go last, and the parser takes the last value given: --size in the
        // file beats --size on the command line.
        setup = ReadSetup(QCoreApplication::arguments() + OptionsIn(journey));
    } else {
        throw Error("cannot read " + setup.file);
    }

    const QString name = setup.file.isEmpty() ? "journey" : QFileInfo(setup.file).baseName();
    drive::Playthrough play(setup.game, setup.windowSize, setup.startsAt);
    play.Stepped().TheGame().Start();
    for (int number = 1;; ++number) {
        const QString line = journey.readLine();
        // A blank line still holds its line break, so only the end of the input is empty. Blank
        // lines count towards the number too.
        if (line.isEmpty()) break;
        try {
            if (const drive::Words words = drive::SplitLine(line); !words.isEmpty()) drive::Execute(play, words);
            FailOnWarnings(play.Stepped().log);
        } catch (const std::exception& error) {
            throw Error(
                Format("{0}, line {1}: {2}: {3}{4}", name, number, line.trimmed(), error, Evidence(play, name)));
        }
    }
    play.Stepped().Quit();
    FailOnWarnings(play.Stepped().log);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, Drive);
}
