// Measures the story engine, without a window, on generated scripts with a choice every 50 lines: 20,000 lines for
// parsing, playing and the state, and 2,000 to 200,000 to show that restoring a slot does not grow with the script.
#include <QElapsedTimer>

#include "bench/Allocations.h"
#include "bench/Budget.h"
#include "headless/HeadlessEngine.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/actors/printers/TextPrinterManager.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"

namespace {

using namespace novel;

constexpr int kLines = 20'000;
constexpr int kLinesPerScene = 50;
constexpr int kRepeats = 9;

// Each scene fills exactly kLinesPerScene lines: 8 fixed ones, 39 of filler and 3 for the choices
// and the stop. Line numbers can therefore be worked out from scene numbers, as MeasureRestoreOf
// does.
QString GenerateScript(int lineCount) {
    QStringList lines;
    for (int scene = 0; scene < lineCount / kLinesPerScene; ++scene) {
        lines << Format("== scene{0}", scene) << "// A note to the writer." << "@set visits += 1" << "@if trust > 3"
              << "Mira: I have told you {trust} secrets." << "@else" << "She says nothing." << "@end";
        // Filler runs until 47 lines of the scene are written, which leaves room for the last
        // three. Odd and even lines alternate between speech and narration.
        while (lines.size() % kLinesPerScene != kLinesPerScene - 3) {
            lines << (lines.size() % 2 ? "Mira: The last ferry left an hour ago, and you know it."
                                       : "The rain runs down the window of the harbour office.");
        }
        lines << Format("@choice Stay with her set:picked{0} = 1; trust += 1 goto:scene{1}", scene, scene + 1)
              << Format("@choice Walk away set:picked{0} = 2", scene) << "@stop";
    }
    // One label beyond the last scene gives its goto a target: with 20,000 lines, scene399 leads
    // to scene400.
    lines << Format("== scene{0}", lineCount / kLinesPerScene);
    return lines.join('\n');
}

double MedianMilliseconds(const std::function<void()>& work, const std::function<void()>& prepare = [] {}) {
    std::vector<double> times;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        // Runs before the timer starts, so that resetting or freeing things is not part of the
        // figure.
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    // The middle of nine sorted times, index 4, which a few slow runs do not shift.
    return times[kRepeats / 2];
}

template <class T>
T Finish(const Task<T>& task) {
    // Tasks move on only as the clock does, so it is advanced until the task is done; one that is
    // still open at the limit ends the benchmark with an error.
    if (!Clock::Current().AdvanceUntil([&] { return task.IsDone(); }, 60)) throw Error("a task did not finish");
    return task.Result();
}

ScriptPtr LoadScript(const QString& name, int lineCount) {
    Finish(Get<DataFolder>().Write("Scripts/" + name + ".story", GenerateScript(lineCount).toUtf8()));
    ScriptPtr script = Finish(Get<ScriptManager>().LoadScriptAsync(name));
    // A script with problems would play differently from the one meant, and its figures would say
    // nothing.
    if (!script->Problems().empty()) throw Error(script->Problems().front().ToString());
    return script;
}

// A reader who taps without a pause and always takes the first option, until the story has passed `index`.
void ReadTo(const ScriptPtr& script, int index) {
    auto& player = Get<ScriptPlayer>();
    auto& input = Get<ContinueInput>();
    auto& handlers = Get<ChoiceHandlerManager>();
    player.Play(script);
    while (player.PlayedIndex() < index) {
        // While the story plays, a tap carries it on. Once a @stop has halted it, only a choice
        // does, and the first option leads to the next scene, so the loop keeps moving forward.
        if (player.Playing()) {
            input.Trigger();
        } else {
            ChoiceHandler& handler = handlers.GetOrAddActor(handlers.DefaultHandlerId());
            handler.HandleChoice(handler.Choices().at(0).id);
        }
    }
}

void ReadToTheEnd(const ScriptPtr& script) {
    // The count is one more than the last index, so the reader goes on until the last command is
    // behind it.
    ReadTo(script, script->CommandCount());
}

// The same reader's first 1,000 lines, saved to a slot: the state is the same for every length of script.
void MeasureRestoreOf(int lineCount) {
    auto& state = Get<StateManager>();
    const QString name = Format("Bench{0}", lineCount);
    const ScriptPtr script = LoadScript(name, lineCount);
    Finish(state.ResetStateAsync());
    // 20 scenes of 50 lines make the 1,000 lines, and even the shortest script measured has 2,000.
    ReadTo(script, script->IndexAtLine(20 * kLinesPerScene));
    Finish(state.SaveGameAsync(name));
    const double load = MedianMilliseconds([&] { Finish(state.LoadGameAsync(name)); });
    const QString figure = "restore a slot, script of " + QLocale(QLocale::English).toString(lineCount) + " lines";
    PrintFigure(qPrintable(figure), load, Bound::AtMost, 0.3, "ms");
}

}  // namespace

int main() {
    const HeadlessEngine engine;
    // Fades and reveals would measure the clock, not the engine.
    auto& printers = Get<TextPrintersConfiguration>();
    printers.DefaultDuration = printers.RevealDelay = 0;
    Get<ChoiceHandlersConfiguration>().DefaultDuration = 0;
    auto& state = Get<StateManager>();

    const QString text = GenerateScript(kLines);
    ScriptPtr script;
    // The previous script is let go in the untimed step; otherwise the assignment would free it
    // inside the measured time.
    const double parse =
        MedianMilliseconds([&] { script = Get<ScriptManager>().Parse("Bench", text); }, [&] { script = nullptr; });
    PrintFigure("parse 20,000 lines", parse, Bound::AtMost, 30, "ms");
    script = LoadScript("Bench", kLines);

    const double play = MedianMilliseconds([&] { ReadToTheEnd(script); }, [&] { Finish(state.ResetStateAsync()); });
    // Lines per millisecond times 1000: a play of 10 ms gives 2,000,000 lines a second, and the
    // budget allows 20 ms.
    PrintFigure("play, tapping through every line", kLines / play * 1000, Bound::AtLeast, 1'000'000, "lines/s");
    // The reset comes before the first reading of the counter, so its own allocations stay out of
    // the figure.
    Finish(state.ResetStateAsync());
    const auto before = AllocationCount();
    ReadToTheEnd(script);
    // Whether there is a count depends on the build alone, so a value here means that before holds
    // one too. The budget of 5 a line allows 100,000 requests for the whole play.
    if (const auto after = AllocationCount()) {
        PrintFigure("allocations a line, in that play", double(*after - *before) / kLines, Bound::AtMost, 5, "");
    }

    // With the variables of all 400 choices, and as far as the bytes of a slot.
    const double capture = MedianMilliseconds([&] { state.CaptureState().Serialize(); });
    PrintFigure("capture the state, as JSON", capture, Bound::AtMost, 1, "ms");

    const double rollback = MedianMilliseconds([&] {
        // Each repeat needs a step to go back to; without one, the time would be that of doing
        // nothing, so it counts as an error.
        if (!Finish(state.RollbackAsync())) throw Error("nothing to roll back to");
    });
    PrintFigure("restore the state, by rollback", rollback, Bound::AtMost, 1, "ms");

    Finish(state.SaveGameAsync("Bench"));
    const double load = MedianMilliseconds([&] { Finish(state.LoadGameAsync("Bench")); });
    PrintFigure("restore the state, from a slot on disk", load, Bound::AtMost, 1, "ms");

    // All three lengths are held to the same budget, so a restore whose cost grew with the script
    // would show up at the longest.
    for (const int lineCount : {2'000, 20'000, 200'000}) MeasureRestoreOf(lineCount);
}
