/*
 * Works out where a list of jumps leads, then moves the player there. FindDestinationAsync follows
 * the jumps on a copy of the position and the return spots, so one that fails or is cancelled
 * leaves the player where it was. Arrive then makes the result the player's own state, without
 * starting play itself.
 */
#include "novel/Engine.h"
#include "novel/script/Destination.h"
#include "novel/script/ScriptError.h"
#include "novel/script/ScriptManager.h"

namespace novel {
namespace {

constexpr size_t kMaxCallDepth = 100;

int IndexOfLabel(const Script& script, const QString& label) {
    if (label.isEmpty()) return 0;
    if (const auto index = script.FindLabel(label)) return *index;
    throw ScriptError("unknown label " + Quoted(label));
}

}  // namespace

Task<ScriptPlayer::Destination> ScriptPlayer::FindDestinationAsync(std::vector<Jump> jumps, CancellationToken token) {
    const ScriptPtr origin = _script;
    // Starts at the command after the played one, which is where a `@gosub` has to return to.
    Destination at{.script = origin, .index = _playedIndex + 1, .returnSpots = _returnSpots};
    for (const Jump& jump : jumps) {
        PlaybackSpot target{.scriptName = jump.place.script};
        if (jump.kind == Jump::Kind::Return) {
            if (at.returnSpots.empty()) throw ScriptError("there is no '@gosub' to return to");
            target = at.returnSpots.back();
            at.returnSpots.pop_back();
        } else if (jump.kind == Jump::Kind::Gosub && at.script) {
            if (at.returnSpots.size() >= kMaxCallDepth) throw ScriptError("too many '@gosub' without '@return'");
            // The spot is kept as a line, and a return turns it back into an index with
            // IndexAtLine.
            at.returnSpots.push_back({at.script->Name(), at.script->LineOfIndex(at.index)});
        }

        const bool staysInOrigin = target.scriptName.isEmpty() || (origin && target.scriptName == origin->Name());
        at.script = origin;
        if (!staysInOrigin) at.script = co_await _scripts.LoadScriptAsync(target.scriptName);
        if (!at.script) throw ScriptError("no script is playing");
        at.index = jump.kind == Jump::Kind::Return ? at.script->IndexAtLine(target.lineIndex)
                                                   : IndexOfLabel(*at.script, jump.place.label);
        // Once set it stays set, even if a later jump leads back to the origin.
        at.resetsServices |= jump.reset && !staysInOrigin;
    }
    // Only the script where the last jump ends is preloaded, not those passed on the way.
    if (at.script != origin && !_preloaded.contains(at.script->Name())) co_await PreloadAsync(at.script, false, token);
    token.ThrowIfCancelled();
    co_return at;
}

void ScriptPlayer::Arrive(const Destination& destination) {
    if (destination.resetsServices) {
        for (const auto& [service, options] : Engine::Current().Services()) {
            if (!options.doNotReset) service->ResetService();
        }
    }
    // Set after the services are reset, because this player's own ResetService clears all three
    // fields.
    _script = destination.script;
    _playedIndex = destination.index;
    _returnSpots = destination.returnSpots;
}

}  // namespace novel
