/*
 * Plays short scripts beside the main one and, once they have ended, lets them redirect or
 * continue it. StartOneOff ties a run to the caller's token, and RunOneOffAsync plays the commands
 * through StartCommand, keeping its progress in the OneOff's record. While it runs, the OneOff is
 * listed in _oneOffs, from which SavedOneOffs takes what a save needs and CancelOneOffs what it
 * has to end.
 */
#include "core/Flow.h"
#include "novel/script/Destination.h"
#include "novel/script/ScriptManager.h"

namespace novel {

struct ScriptPlayer::OneOff {
    OneOffRecord record;
    bool saved = false;
    CancellationSource cancellation;
};

Task<> ScriptPlayer::PlayOneOffAsync(QString name, QString text, CancellationToken token) {
    return StartOneOff({.name = std::move(name), .text = std::move(text)}, false, token);
}

Task<> ScriptPlayer::PlayOnSelectAsync(QString name, QString text, bool autoPlay, CancellationToken token) {
    return StartOneOff({.name = std::move(name), .text = std::move(text), .autoPlay = autoPlay}, true, token);
}

Task<> ScriptPlayer::StartOneOff(OneOffRecord record, bool saved, const CancellationToken& token) {
    if (token.IsCancelled()) return WithCancellation(Task<>(), token);
    const auto oneOff = std::make_shared<OneOff>(std::move(record), saved);
    const Task<> task = WithCancellation(RunOneOffAsync(oneOff), token);
    // RunOneOffAsync watches only the OneOff's own source, so the caller's cancellation has to be
    // passed on to it.
    task.WhenDone([oneOff, token] {
        if (token.IsCancelled()) oneOff->cancellation.Cancel();
    });
    return task;
}

Task<> ScriptPlayer::RunOneOffAsync(std::shared_ptr<OneOff> oneOff) {
    // A reference, so that a save made during play sees the current index, phase and jumps.
    OneOffRecord& record = oneOff->record;
    const auto token = oneOff->cancellation.Token();
    const ScriptPtr script = _scripts.ParseOneOff(record.name, record.text);
    for (const ScriptProblem& problem : script->Problems()) {
        // An error in any line ends the one-off before its first command has run.
        if (!problem.isWarning) throw Error(problem.ToString());
        problem.Report();
    }

    Playback playback{.next = std::max(record.index, 0), .jumps = record.jumps};
    std::optional<Destination> destination;
    int lineIndex = 0;
    try {
        _oneOffs.push_back(oneOff);
        const Finally forget(this, [&] { std::erase(_oneOffs, oneOff); });

        bool resumed = record.phase == PlayPhase::InCommand;
        while (!playback.stopped && playback.next < script->CommandCount()) {
            record.index = playback.next++;
            lineIndex = script->LineOfIndex(record.index);
            // Only the first command can be a resumed one; the exchange clears the flag for the
            // rest.
            co_await StartCommand(script, record.index, {token, std::exchange(resumed, false), &playback},
                                  record.phase);
            token.ThrowIfCancelled();
            record.jumps = playback.jumps;
        }
        // With 3 commands the index becomes 3, so a save made while the destination loads will,
        // once loaded, skip the commands and only follow the jumps.
        record.index = script->CommandCount();
        if (!playback.jumps.empty()) destination = co_await FindDestinationAsync(playback.jumps, token);
    } catch (const std::exception& error) {
        throw Error(ScriptProblem{script->Name(), lineIndex, QString::fromUtf8(error.what())}.ToString());
    }

    if (destination) {
        // Ends the main script's running command before Arrive resets services or changes the
        // position under it.
        if (Playing()) Stop();
        Arrive(*destination);
        Play(destination->script, destination->index);
    } else if (record.autoPlay && !playback.stopped) {
        Continue();
    }
}

std::vector<OneOffRecord> ScriptPlayer::SavedOneOffs() const {
    std::vector<OneOffRecord> records;
    for (const auto& oneOff : _oneOffs) {
        if (oneOff->saved) records.push_back(oneOff->record);
    }
    return records;
}

void ScriptPlayer::CancelOneOffs() {
    // The list is emptied first, because a cancelled one-off erases itself from _oneOffs, which
    // must not happen to a list that is being looped over.
    for (const auto& oneOff : std::exchange(_oneOffs, {})) oneOff->cancellation.Cancel();
}

}  // namespace novel
