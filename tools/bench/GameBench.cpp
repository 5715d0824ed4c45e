// The whole game in a window. Starting and idling are measured on the real program. The rest is played on the stepped
// clock, on which the game's fixed waits take no time.
#include <malloc.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <nlohmann/json.hpp>

#include "app/Program.h"
#include "bench/Budget.h"
#include "core/Files.h"
#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "novel/uis/UIManager.h"
#include "screens/shared/loading/LoadingPanel.h"
#include "services/player/ICustomSaves.h"
#include "ui/window/Viewport.h"

namespace {

constexpr double kFixedStartWaitsMs = 1300;
constexpr double kFrame = 1.0 / 60;
constexpr int kTapsOnLines = 4;
constexpr int kWarmUpTrips = 5;
const QString kFirstLaunch =
    "tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz + "; wait discoverPage; gone startScreen";
constexpr auto kLeaveEpisode = "tap tapArea; tap storyHome; tap quit; wait discoverPage; advance 2";

class Session : public drive::Playthrough {
public:
    explicit Session(const GameOptions& options) : Playthrough(options, ui::Viewport::kDesignSize) {
        Stepped().TheGame().Start();
        Run(kFirstLaunch);
    }

    void Run(const QString& lines) { drive::ExecuteAll(*this, lines); }
};

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[size_t(share * double(values.size() - 1))];
}

double MedianOf(int runs, const std::function<double()>& measure) {
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    return Percentile(values, 0.5);
}

double WallMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double UiThreadMs(const std::function<void()>& work) {
    const double before = drive::ThreadCpuMs();
    work();
    return drive::ThreadCpuMs() - before;
}

// A line of /proc/self/status.
double OwnMebibytes(const QString& field) {
    const QString status = ReadFile("/proc/self/status").value();
    return status.section(field + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

// What the process holds, less the freed pages that the allocator keeps for later.
double HeldMebibytes() {
    malloc_trim(0);
    return OwnMebibytes("VmRSS");
}

class RealGame : public QProcess {
public:
    explicit RealGame(const QStringList& arguments) {
        setReadChannel(StandardError);
        start(QCoreApplication::applicationDirPath() + "/vantorel", arguments);
    }
    ~RealGame() override {
        terminate();
        waitForFinished();
    }

    void AwaitLog(const QByteArray& text) {
        for (; !_log.contains(text); _log += readAll()) {
            if (!waitForReadyRead()) throw Error("the game never logged " + text);
        }
    }

    // The share of a core, in percent, that the game uses while the caller waits that long.
    double ProcessorUse(int seconds) const {
        const double before = CpuSeconds();
        QThread::sleep(seconds);
        return 100 * (CpuSeconds() - before) / seconds;
    }

private:
    double CpuSeconds() const {
        const QString stat = ReadFile(Format("/proc/{0}/stat", processId())).value();
        const QStringList fields = stat.section(") ", 1).split(' ');
        return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

    QByteArray _log;
};

// Taps the target, and counts the frames drawn until the window looks different. It must be still before, and what
// changes must be what it shows, not the look of a pointer over it. A transition that is under way, such as the story
// header tucking itself away a few seconds into an episode, is let finish first; one that never ends fails.
int FramesUntilChange(Session& game, const drive::Word& target) {
    constexpr int mostFrames = 60;
    constexpr int kMostSettlingFrames = 10 * 60;
    game.Run("advance 2");
    QImage before = game.Window().grabWindow();
    for (int settling = 0;; ++settling) {
        if (settling == kMostSettlingFrames) throw Error("the window does not keep still before the tap");
        game.Advance(kFrame);
        QImage now = game.Window().grabWindow();
        if (now == before) break;
        before = std::move(now);
    }
    const QList<drive::Seen> seen = game.Look();
    const QPoint at = drive::Find(seen, target).value().area.center().toPoint();
    game.TapAt(at);
    for (int frames = 1; frames <= mostFrames; ++frames) {
        game.Advance(kFrame);
        if (game.Window().grabWindow() == before) continue;
        if (game.Look() == seen) throw Error("a tap on " + target.AsWritten() + " changed only the look of the screen");
        return frames;
    }
    throw Error("a tap on " + target.AsWritten() + " changed nothing on the screen");
}

void MeasureLeadStory() {
    Session game({});
    game.Run("tap billboard; tap play; read recommendationsBlock");
    PrintFigure("peak memory over the lead story", OwnMebibytes("VmHWM"), Bound::AtMost, 260, "MiB");
}

void MeasureStart() {
    const QTemporaryDir data;
    Session({.dataDir = data.path()}).Stepped().Quit();
    const auto msUntil = [&](const QByteArray& text) {
        return MedianOf(5, [&] {
            std::optional<RealGame> game;
            return WallMs([&] { game.emplace(QStringList{"--data-dir", data.path()}).AwaitLog(text); });
        });
    };
    PrintFigure("process start to first frame", msUntil("shows the scene Start"), Bound::AtMost, 500, "ms");
    PrintFigure("later launch to home, less fixed waits", msUntil("start_loading_timer") - kFixedStartWaitsMs,
                Bound::AtMost, 700, "ms");

    // On home only the billboard moves: it turns every few seconds.
    constexpr int kHomeSeconds = 60;
    RealGame game({"--data-dir", data.path()});
    game.AwaitLog("start_loading_timer");
    QThread::sleep(5);  // until home has come to rest
    PrintFigure("processor use on home, over a minute", game.ProcessorUse(kHomeSeconds), Bound::AtMost, 15, "%");
}

void MeasureReading() {
    const QTemporaryDir data;
    const QTemporaryDir content;
    WriteFileDurably(content.filePath("Scripts/moon_1.story"),
                     "@background causeway time:0\n@char Idris time:0\nIdris: The tide is coming in.\n"
                     "Idris: The causeway will be under water by nine.\nIdris: We could still run for it.\n"
                     "Idris: Or we could stay, and watch the lights come on.\nIdris: Your choice.\n@stop\n");
    {
        Session game({.dataDir = data.path(), .contentDirs = {content.path()}});
        const auto enter = [&] {
            // Once it has been played, the story heads the reader's own block.
            game.Run(game.Sees({"story2"}) ? "tap story2" : "tap billboard");
            game.Run("wait play; advance 2");
            return WallMs([&] {
                game.TapAt(drive::Find(game.Look(), {"play"}).value().area.center().toPoint());
                const auto* uis = game.Stepped().Find<novel::UIManager>();
                const auto* loading = game.Stepped().FindUI<LoadingPanel>();
                game.AdvanceUntil([&] { return uis->GetUI("Dialogue") && !loading->Visible(); }, 30);
                game.Look();
            });
        };
        PrintFigure("play pressed to first line", enter(), Bound::AtMost, 300, "ms");
        std::vector<double> frames(kTapsOnLines);
        std::ranges::generate(frames, [&] { return FramesUntilChange(game, {"continue"}); });
        PrintFigure("frames from a tap on a line to its effect", std::ranges::max(frames), Bound::AtMost, 1, "frames");
        game.Run(kLeaveEpisode);

        // The first trips fill the caches of pictures, glyphs, components and shaders, which then hold. The driver's
        // own record of requests and log lines is dropped at every trip, since the game keeps neither.
        const auto trip = [&] {
            enter();
            game.Run(kLeaveEpisode);
            game.Stepped().Network().Forget();
            game.Stepped().log.Clear();
        };
        for (int warmUp = 0; warmUp < kWarmUpTrips; ++warmUp) trip();
        const double before = HeldMebibytes();
        for (int trips = 0; trips < 50; ++trips) trip();
        PrintFigure("memory added by 50 round trips", HeldMebibytes() - before, Bound::AtMost, 5, "MiB");
        for (int trips = 50; trips < 200; ++trips) trip();
        PrintFigure("memory added by 200 round trips", HeldMebibytes() - before, Bound::AtMost, 5, "MiB");

        enter();
        game.Run("advance 10");
        PrintFigure("frames in a second on a line", game.CountIdleFrames(), Bound::AtMost, 0, "frames");
        const double save = MedianOf(21, [&] {
            return UiThreadMs([&] {
                game.Stepped().Get<ICustomSaves>().SaveAsync();
                game.Stepped().Get<ICustomSaves>().SaveGlobalAsync(false);
                game.Stepped().clock.Settle();
            });
        });
        PrintFigure("a slot and a global save, on the UI thread", save, Bound::AtMost, 2, "ms");
        game.Stepped().Quit();
    }

    // Quit inside an episode, the game goes back into it by itself.
    constexpr int kIdleSeconds = 10;
    RealGame game({"--data-dir", data.path(), "--content", content.path()});
    game.AwaitLog("start_loading_timer");
    QThread::sleep(25);  // until the navigation tip has come, and has come to rest
    const double used = game.ProcessorUse(kIdleSeconds);
    game.terminate();
    game.AwaitLog("story_dropout");  // it really was inside the story
    PrintFigure("processor use on a line", used, Bound::AtMost, 1, "%");
}

// The built-in catalogue, with its stories repeated under new ids.
QByteArray CatalogueOf(size_t count) {
    Json catalogue = ParseJson(ReadFile(Content::BuiltInFolder() + "/Configs/StoriesStateConfiguration.json").value());
    const Json originals = catalogue["stories"];
    for (size_t id = originals.size() + 1; id <= count; ++id) {
        Json& story = catalogue["stories"].emplace_back(originals[id % originals.size()]);
        story["id"] = id;
        story["isActiveOnBillboard"] = false;
    }
    return DumpJson(catalogue);
}

void MeasureLargeCatalogue() {
    const QTemporaryDir content;
    Session game({.contentDirs = {content.path()}});
    const auto msToHome = [&](size_t stories) {
        WriteFileDurably(content.filePath("Configs/StoriesStateConfiguration.json"), CatalogueOf(stories));
        return MedianOf(5, [&] {
            return WallMs([&] {
                game.Relaunch(false);
                game.AdvanceUntil([&] { return game.Device().scenes.Active() == "Home"; }, 30);
                game.Run("wait discoverPage");
            });
        });
    };
    const double few = msToHome(10);
    PrintFigure("home with 500 stories, against 10", msToHome(500) / few, Bound::AtMost, 1.5, "times");

    std::vector<double> frames;
    const auto scroll = [&](const QString& list) {
        for (int turn = 0; turn < 20; ++turn) {
            game.Run(Format("wheel {0} 0 {1}", list, turn < 10 ? -3 : 3));
            for (int frame = 0; frame < 15; ++frame) {
                const double looking = game.LookingForPicturesMs();
                frames.push_back(UiThreadMs([&] { game.Advance(kFrame); }) - (game.LookingForPicturesMs() - looking));
            }
        }
    };
    scroll("discoverPage");
    game.Run("tap categoriesTitle; advance 1");
    scroll("storyGrid");
    PrintFigure("a frame of scrolling, 99th percentile", Percentile(frames, 0.99), Bound::AtMost, 8, "ms");
}

int Measure() {
    Log::SetConsoleEnabled(false);
    MeasureLeadStory();  // first, while the peak is its own
    MeasureStart();
    MeasureReading();
    MeasureLargeCatalogue();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, Measure);
}
