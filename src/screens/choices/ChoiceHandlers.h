#pragma once

namespace novel {
class Engine;
}

// Gives the engine the game's choice handlers, their panels, their commands and the service behind them.
void AddChoiceHandlers(novel::Engine& engine);
