/*
 * Carries out jumps and stops by leaving a request in the Playback: a jump joins its list, a stop
 * sets its flag, and the command itself ends at once. Only a wait takes time.
 */
#include "novel/commands/FlowCommands.h"

#include "core/Clock.h"
#include "novel/script/Playback.h"

namespace novel {

Task<> SetCustomVariable::ExecuteAsync(CommandContext) {
    Expression.Execute();
    return {};
}

void JumpCommand::SteerAfterFailure(Playback& playback) {
    playback.stopped = true;
}

Task<> Goto::ExecuteAsync(CommandContext context) {
    // Reset counts as true when the line leaves it out.
    context.playback->jumps.push_back({Jump::Kind::Goto, Path.Get(), Reset.Or(true)});
    return {};
}

Task<> Gosub::ExecuteAsync(CommandContext context) {
    context.playback->jumps.push_back({Jump::Kind::Gosub, Path.Get()});
    return {};
}

Task<> Return::ExecuteAsync(CommandContext context) {
    context.playback->jumps.push_back({Jump::Kind::Return});
    return {};
}

Task<> Stop::ExecuteAsync(CommandContext context) {
    context.playback->stopped = true;
    return {};
}

Task<> WaitCommand::ExecuteAsync(CommandContext context) {
    const double seconds = Seconds.Get();
    // Zero or less does not wait at all. The token lets a running wait be cancelled.
    return seconds > 0 ? Delay(seconds, context.token) : Task<>();
}

}  // namespace novel
