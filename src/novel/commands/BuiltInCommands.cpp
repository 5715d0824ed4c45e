/*
 * Fills a registry with the engine's commands, each under a short name and the name of its class.
 * A new command needs its header included above and one line in the function below.
 */
#include "novel/commands/BuiltInCommands.h"

#include "novel/commands/AddChoice.h"
#include "novel/commands/AudioCommands.h"
#include "novel/commands/Conditions.h"
#include "novel/commands/FlowCommands.h"
#include "novel/commands/StageCommands.h"
#include "novel/commands/TextCommands.h"
#include "novel/commands/UICommands.h"
#include "novel/script/CommandRegistry.h"

namespace novel {

void AddBuiltInCommands(CommandRegistry& commands) {
    // AddChoice writes "@SetCustomVariable", "@Goto" and "@Gosub" into the script that a choice
    // carries, so a change to one of these names has to be made there too.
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

    commands.Add<PrintText>("print", "PrintText");
    commands.Add<ModifyTextPrinter>("printer", "ModifyTextPrinter");
    commands.Add<InputCustomVariable>("input", "InputCustomVariable");
    commands.Add<AddChoice>("choice", "AddChoice");
    commands.Add<ModifyBackground>("background", "ModifyBackground");
    commands.Add<ModifyCharacter>("char", "ModifyCharacter");
    // These two reach characters, backgrounds, text printers and choice handlers. Effects are not
    // among them and have their own pair, spawn and despawn.
    commands.Add<ShowActors>("show", "ShowActors");
    commands.Add<HideActors>("hide", "HideActors");
    commands.Add<Spawn>("spawn", "Spawn");
    commands.Add<Despawn>("despawn", "Despawn");
    commands.Add<PlayMusic>("music", "PlayMusic");
    commands.Add<PlaySound>("sound", "PlaySound");
}

}  // namespace novel
