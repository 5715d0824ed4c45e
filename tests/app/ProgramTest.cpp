/*
 * Starts the built program as a separate process and judges it from outside, by exit code, output
 * and the link it hands over, then checks in this process how Qt's messages are logged. The
 * process tests give the program a scratch folder for its data, so they never touch a real
 * player's. The program is looked for next to the test binary, so it has to be built into the same
 * folder.
 */
#include <QProcess>

#include "app/Program.h"
#include "core/DataFolder.h"
#include "core/DebugLog.h"
#include "device/AppLinks.h"
#include "support/Testing.h"

TEST(Program, RefusesToStartWithOneClearLine) {
    const ScratchFolder folder;
    // A plain file, so that "file/below" can't be made as a folder.
    folder.Write("file", "");
    // Holds its folder until the test ends, so the last case meets a data folder that is in use.
    const DataFolder taken(folder.Path("taken"));

    const std::pair<QStringList, std::string> cases[] = {
        {{"--nonsense"}, "nonsense"},
        {{"stray"}, "stray"},
        {{"--language", "Spanish"}, "--language"},
        {{"--backend", "ftp://somewhere"}, "--backend"},
        {{"--content", folder.Path("nowhere")}, "nowhere"},
        {{"--data-dir", folder.Path("file/below")}, "file/below"},
        {{"--data-dir", taken.Path()}, "taken"},
    };
    // The second half of each pair is what the complaint has to mention, so that the player learns
    // which argument was at fault.
    for (const auto& [arguments, named] : cases) {
        QProcess game;
        // The case's arguments come after the default folder. Where a case gives --data-dir again,
        // the complaint has to name the later one.
        game.start(QCoreApplication::applicationDirPath() + "/vantorel",
                   QStringList{"--data-dir", folder.Path("data")} + arguments);
        // A program that starts up instead of refusing doesn't end by itself and fails here.
        ASSERT_TRUE(game.waitForFinished());

        const QByteArray complaint = game.readAllStandardError();
        EXPECT_EQ(game.exitCode(), 1) << named;
        EXPECT_EQ(complaint.count('\n'), 1) << complaint.toStdString();
        EXPECT_THAT(complaint.toStdString(), testing::HasSubstr(named));
    }
}

// As on a phone, a link opens the game that is already there: a second start of the program with one hands it to
// the game that runs on the same player's folder and ends without opening a window.
TEST(Program, ASecondStartWithALinkHandsItToTheRunningGameAndEnds) {
    const ScratchFolder folder;
    device::AppLinks running;
    // Has to be listening before the second process starts, or that process would find no running
    // game on this folder.
    const device::AppLinks::Listener listening(running, folder.Path());
    QStringList taken;
    QObject::connect(&running, &device::AppLinks::OnDeepLinkActivated, [&](const QString& link) { taken << link; });

    const QString link = "https://vantorel.example/open?pid=night_ads&deep_link_value=story_2";
    QProcess second;
    second.start(QCoreApplication::applicationDirPath() + "/vantorel",
                 {"--data-dir", folder.Path(), "--app-link", link});
    const QDeadlineTimer deadline(10'000);
    // Both sides have to move: the listener receives the link through this process's event loop,
    // so a plain wait for the process would leave the link undelivered. Each turn waits up to 10
    // ms and then handles events, for 10 seconds at most.
    while ((second.state() != QProcess::NotRunning || taken.isEmpty()) && !deadline.hasExpired()) {
        second.waitForFinished(10);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(second.state(), QProcess::NotRunning);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second.readAllStandardOutput().trimmed(), "The game that is running has opened the link.");
    // Exactly one link, with its query intact.
    EXPECT_EQ(taken, QStringList{link});
}

// Qt's own messages reach the debug console with the place Qt names, where it names one.
TEST(Program, QtMessagesReachTheDebugConsoleAsWarningsAndAssertsWithTheirPlace) {
    // Only the last part of this path is expected in the stack, as in "HomeView.qml:12
    // (onClicked)".
    const QMessageLogContext place("qrc:/qt/qml/Vantorel/Home/HomeView.qml", 12, "onClicked", "qml");
    const QMessageLogContext nowhere;
    const struct {
        QtMsgType type;
        const QMessageLogContext& context;
        LogType logged;
        QString stack;
    } cases[] = {
        {QtDebugMsg, place, LogType::Log, ""},
        {QtInfoMsg, nowhere, LogType::Log, ""},
        {QtWarningMsg, place, LogType::Warning, "HomeView.qml:12 (onClicked)"},
        {QtWarningMsg, nowhere, LogType::Warning, ""},
        {QtCriticalMsg, place, LogType::Assert, "HomeView.qml:12 (onClicked)"},
        {QtFatalMsg, nowhere, LogType::Assert, ""},
    };
    // LogQtMessage is called directly and not through qFatal, so the fatal case is logged without
    // ending the process.
    for (const auto& each : cases) {
        // A new log for each case, so that its one entry can only come from this message.
        DebugLog log;
        LogQtMessage(each.type, each.context, "a remark");
        ASSERT_EQ(log.Entries().size(), 1U) << each.type;
        const DebugLogEntry entry = log.Entries().front();
        EXPECT_EQ(entry.type, each.logged) << each.type;
        EXPECT_EQ(entry.stack, each.stack) << each.type;
        EXPECT_THAT(entry.message.toStdString(), testing::EndsWith("a remark"));
    }
}
