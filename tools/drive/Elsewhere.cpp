/*
 * Runs a journey in another process of the driver, with the options and environment that the game
 * on the screen gives for the other device, and blocks until it ends, turning a failure into an
 * Error that carries its output.
 */
#include "drive/Elsewhere.h"

#include <QCoreApplication>
#include <QProcess>

#include "core/Text.h"

namespace drive {

namespace {

constexpr int kJourneyLimitMs = 10 * 60 * 1000;

QStringList ArgumentsOf(const GameOptions& options, const QString& journey) {
    QStringList arguments = {journey, "--data-dir", options.dataDir, "--backend", options.backend.toString()};
    for (const QString& folder : options.contentDirs) arguments << "--content" << folder;
    if (!options.language.isEmpty()) arguments << "--language" << options.language;
    if (options.debugBuild) arguments << "--debug-build";
    return arguments;
}

}  // namespace

void PlayElsewhere(SteppedGame& game, const QString& device, const QString& journey) {
    if (device == "first") throw Error("the journey's own device is the one on the screen");
    QProcess other;
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.setProcessEnvironment(game.EnvironmentElsewhere(device));
    other.start(QCoreApplication::applicationDirPath() + "/vantorel-drive",
                ArgumentsOf(game.OptionsElsewhere(device), journey));
    if (!other.waitForFinished(kJourneyLimitMs)) {
        other.kill();
        // Waits for the kill to take effect, so that the process is gone before its last output is
        // read.
        other.waitForFinished();
        throw Error(Format("{0} did not end:\n{1}", journey, QString::fromUtf8(other.readAll())));
    }
    // The exit code means nothing after a crash, so how the process ended is checked first.
    if (other.exitStatus() != QProcess::NormalExit || other.exitCode() != 0) {
        throw Error(Format("{0} failed on {1}:\n{2}", journey, device, QString::fromUtf8(other.readAll())));
    }
}

}  // namespace drive
