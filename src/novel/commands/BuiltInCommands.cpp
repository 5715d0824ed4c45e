#include "novel/commands/BuiltInCommands.h"

#include "novel/commands/Conditions.h"
#include "novel/commands/FlowCommands.h"
#include "novel/commands/UICommands.h"
#include "novel/script/CommandRegistry.h"

namespace novel {

void AddBuiltInCommands(CommandRegistry& commands) {
    commands.Add<SetCustomVariable>("set", "SetCustomVariable");
    commands.Add<If>("if", "If");
    commands.Add<ElseIf>("elseif", "ElseIf");
    commands.Add<Else>("else", "Else");
    commands.Add<End>("end", "End");
    commands.Add<Goto>("goto", "Goto");
    commands.Add<Gosub>("gosub", "Gosub");
    commands.Add<Return>("return", "Return");
    commands.Add<Stop>("stop", "Stop");
    commands.Add<WaitCommand>("wait", "WaitCommand");
    commands.Add<ShowUI>("showUI", "ShowUI");
    commands.Add<HideUI>("hideUI", "HideUI");
}

}  // namespace novel
