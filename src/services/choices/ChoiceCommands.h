#pragma once

namespace novel {
class CommandRegistry;
}

// `choice` with a price, in place of the engine's own, and the commands that set up the look-picker.
void AddChoiceCommands(novel::CommandRegistry& commands);
