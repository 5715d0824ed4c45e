#pragma once

namespace novel {

class CommandRegistry;

// Adds the engine's own commands, as docs/writing-stories.md describes them.
void AddBuiltInCommands(CommandRegistry& commands);

}  // namespace novel
