#include "novel/commands/Conditions.h"

#include "novel/script/Playback.h"
#include "novel/script/Script.h"

namespace novel {

// The "@if" line alone decides which part is played. The other lines are only ever reached from the end of the part
// before them, so no state has to be carried from line to line, or saved.
Task<> Branch::ExecuteAsync(CommandContext context) {
    if (_role != Role::If || !Holds()) Leave(*context.playback);
    return {};
}

void Branch::SteerAfterFailure(Playback& playback) {
    Leave(playback);
}

void Branch::Leave(Playback& playback) const {
    const Script& script = OwningScript();
    for (Branch* branch = _next; branch; branch = branch->_next) {
        if (branch->_role == Role::End || (_role == Role::If && branch->IsTaken())) {
            playback.next = script.IndexAtLine(branch->LineIndex()) + 1;
            return;
        }
    }
    // A block without an "@end" reaches to the end of the script.
    const bool isInBlock = _next || _role == Role::If || (_role != Role::End && !IsFaulty());
    if (isInBlock) playback.next = script.CommandCount();
}

bool Branch::IsTaken() {
    try {
        return BeginRun() && Holds();
    } catch (const std::exception& error) {
        ScriptProblem::Of(*this, error).Report();
        return false;
    }
}

}  // namespace novel
