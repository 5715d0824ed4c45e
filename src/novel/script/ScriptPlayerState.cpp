/*
 * Resets the player and carries its position, phase, return spots and picked choices through a
 * save and a load. Loading only restores the position and leaves the record in _loaded;
 * ResumeLoaded must follow to set things playing.
 */
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"

namespace novel {
namespace {

const QString kRecord = "ScriptPlayer.GameState";

}  // namespace

void ScriptPlayer::ResetService() {
    StopAll();
    _script = nullptr;
    _playedIndex = 0;
    _returnSpots.clear();
    _preloaded.clear();
}

void ScriptPlayer::DestroyService() {
    StopAll();
}

void ScriptPlayer::SaveServiceState(StateMap& state) const {
    state.Set(kRecord, PlayerRecord{Spot(), _phase, _returnSpots, SavedOneOffs()});
}

Task<> ScriptPlayer::LoadServiceStateAsync(StateMap state) {
    StopAll();
    // Taken after StopAll, which renews the source; an earlier token would already be out of use.
    const auto token = _run.Token();
    PlayerRecord record = state.Get<PlayerRecord>(kRecord).value_or(PlayerRecord());
    const QString& name = record.spot.scriptName;

    ScriptPtr script = _script;
    if (name.isEmpty()) {
        script = nullptr;
    } else if (!script || script->Name() != name) {
        script = co_await _scripts.LoadScriptAsync(name);
        co_await PreloadAsync(script, true, token);
    }
    _script = script;
    _playedIndex = script ? script->IndexAtLine(record.spot.lineIndex) : 0;
    _returnSpots = record.returnSpots;
    // Set last, so that a load that fails or is cancelled leaves nothing to resume.
    _loaded = std::move(record);
}

void ScriptPlayer::ResumeLoaded() {
    const auto record = std::exchange(_loaded, std::nullopt);
    if (!record) return;
    if (_script && record->phase != PlayPhase::Stopped) {
        Start(_script, _playedIndex, record->phase == PlayPhase::InCommand);
    }
    for (const OneOffRecord& choice : record->pickedChoices) StartOneOff(choice, true, {});
}

}  // namespace novel
