// Feeds arbitrary text to the expression evaluator, the translation reader, the parser and the player. Any crash, hang
// or error other than a ScriptError is a finding. tools/fuzz/run builds and runs it.
#include "headless/HeadlessEngine.h"
#include "novel/script/ScriptError.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"

namespace {

using namespace novel;

void AllowScriptErrors(const std::function<void()>& action) {
    try {
        action();
    } catch (const ScriptError&) {
    }
}

void Feed(const QString& text) {
    const auto& scripts = Get<ScriptManager>();
    const Expressions& evaluator = scripts.Evaluator();
    for (const Expressions& expressions : {evaluator.Checker(), evaluator}) {
        AllowScriptErrors([&] { expressions.Execute(text); });
        AllowScriptErrors([&] { expressions.Evaluate(text); });
        AllowScriptErrors([&] { expressions.Interpolate(text); });
    }

    const ScriptPtr script = scripts.Parse("Fuzz", text);
    std::vector<ScriptProblem> problems;
    script->SetTranslation({"Fuzz.es", text, evaluator, problems});
    for (int line = 0; line <= script->LineCount(); ++line) script->RawText(line);

    // Loops are ended in time, but not so soon that they would not take up most of the run.
    if (!text.contains("goto", Qt::CaseInsensitive)) Get<ScriptPlayer>().Play(script);
    Clock::Current().Settle();
    Get<StateManager>().ResetStateAsync();
    Clock::Current().Settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    // Never destroyed: by the time statics go, Qt has taken down what it needs.
    [[maybe_unused]] static const auto* const engine = new HeadlessEngine;
    Log::SetConsoleEnabled(false);
    Feed(QString::fromUtf8(data, static_cast<qsizetype>(size)));
    return 0;
}
