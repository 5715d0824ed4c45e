#include "novel/script/ScriptPlayer.h"

#include "core/Clock.h"
#include "novel/script/Destination.h"
#include "novel/script/ScriptError.h"
#include "novel/script/ScriptManager.h"

namespace novel {
namespace {

// A story that jumps after this much work without once waiting for anything is going round in circles. A command counts
// 1; a failure or a change of script counts more, so that a loop of those is ended just as soon.
constexpr int kMaxWorkWithoutWaiting = 100'000;
constexpr int kHeavyWork = 200;

// Keeps the command's script alive until the task has ended, and reports its failure.
Task<> ReportFailureAsync(Task<> task, ScriptPtr script, int index) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        ScriptProblem::Of(*script->Commands()[index], error).Report();
    }
}

}  // namespace

ScriptPlayer::ScriptPlayer(ScriptManager& scripts) : _scripts(scripts) {}

PlaybackSpot ScriptPlayer::Spot() const {
    if (!_script) return {};
    return {_script->Name(), _script->LineOfIndex(_playedIndex)};
}

Task<> ScriptPlayer::PreloadAndPlayAsync(QString scriptName) {
    StopAll();
    const auto token = _run.Token();
    const ScriptPtr script = co_await _scripts.LoadScriptAsync(scriptName);
    co_await PreloadAsync(script, true, token);
    _returnSpots.clear();
    Play(script);
}

void ScriptPlayer::Play(ScriptPtr playlist, int index) {
    if (playlist) Start(std::move(playlist), index, false);
}

void ScriptPlayer::Continue() {
    if (!Playing()) Play(_script, _playedIndex + 1);
}

void ScriptPlayer::Stop() {
    _phase = PlayPhase::Stopped;
    _run.Renew();
}

void ScriptPlayer::StopAll() {
    _loaded.reset();
    CancelOneOffs();
    Stop();
}

void ScriptPlayer::Start(ScriptPtr script, int index, bool resumed) {
    // A story that had stopped by itself keeps its token: what it began with `wait:false` goes on.
    if (Playing()) Stop();
    const auto token = _run.Token();
    _script = script;
    _playedIndex = std::clamp(index, 0, script->CommandCount());
    _phase = resumed ? PlayPhase::InCommand : PlayPhase::BeforeCommand;
    emit OnPlay(*script);
    if (!token.IsCancelled()) RunAsync(script, resumed, token);
}

Task<> ScriptPlayer::RunAsync(ScriptPtr script, bool resumed, CancellationToken token) {
    Playback playback{.next = _playedIndex};
    int work = 0;
    while (!playback.stopped && playback.next < script->CommandCount()) {
        const int index = _playedIndex = playback.next++;
        bool abandoned = false;
        try {
            const auto task = StartCommand(script, index, {token, std::exchange(resumed, false), &playback}, _phase);
            work = task.IsDone() ? work + 1 : 0;
            co_await task;

            if (!playback.jumps.empty()) {
                if (work > kMaxWorkWithoutWaiting) throw ScriptError("endless loop");
                const Destination destination = co_await FindDestinationAsync(std::exchange(playback.jumps, {}), token);
                const bool changesScript = destination.script != script;
                Arrive(destination);
                _phase = PlayPhase::BeforeCommand;
                script = destination.script;
                playback.next = destination.index;
                if (changesScript) {
                    work += kHeavyWork;
                    emit OnPlay(*script);
                }
            }
        } catch (const std::exception& error) {
            Command& command = *script->Commands()[index];
            ScriptProblem::Of(command, error).Report();
            command.SteerAfterFailure(playback);
            playback.jumps.clear();
            work += kHeavyWork;
        } catch (const Cancelled&) {
            abandoned = true;
        }
        if (token.IsCancelled()) co_return;
        // What the command waited for went away, but the story was not stopped. It goes on once that has settled.
        if (abandoned) co_await WithCancellation(EndOfFrame(), token);
    }
    _phase = PlayPhase::Stopped;
    if (playback.stopped) emit OnStop();
}

// Gives what the script has to wait for before its next command.
Task<> ScriptPlayer::StartCommand(const ScriptPtr& script, int index, CommandContext context, PlayPhase& phase) {
    Command& command = *script->Commands()[index];
    phase = context.resumed ? PlayPhase::InCommand : PlayPhase::BeforeCommand;
    if (!command.BeginRun() && !context.resumed) return {};
    emit OnCommandExecutionStart(command);
    context.token.ThrowIfCancelled();

    phase = PlayPhase::InCommand;
    const bool waits = command.Wait.Or(true);
    const Task<> task = command.ExecuteAsync(context);
    if (task.IsDone()) return task;
    if (!waits) {
        ReportFailureAsync(task, script, index);
        return {};
    }
    task.WhenDone([keptAlive = script] {});
    return command.EndsWithItsToken() ? task : WithCancellation(task, context.token);
}

Task<> ScriptPlayer::PreloadAsync(ScriptPtr script, bool reportProgress, CancellationToken token) {
    token.ThrowIfCancelled();
    std::vector<Task<>> loads;
    for (const int index : script->PreloadingIndexes()) {
        Command& command = *script->Commands()[index];
        try {
            const Task<> load = command.PreloadAsync();
            if (load.IsDone()) {
                load.Result();
            } else {
                loads.push_back(ReportFailureAsync(load, script, index));
            }
        } catch (const std::exception& error) {
            ScriptProblem::Of(command, error).Report();
        }
    }
    for (size_t done = 0; done < loads.size(); ++done) {
        if (reportProgress) emit OnPreloadProgress(static_cast<double>(done) / loads.size());
        co_await WithCancellation(loads[done], token);
    }
    _preloaded.insert(script->Name());
    if (reportProgress) emit OnPreloadProgress(1);
    token.ThrowIfCancelled();
}

}  // namespace novel
