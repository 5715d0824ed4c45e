// What the operator does to the player of a running game, through the operator's routes of its backend.
#pragma once

#include "core/Json.h"

class SteppedGame;

namespace drive {

// Opens the operator's routes of the backend inside a game that the driver plays.
inline constexpr auto kOperatorToken = "drive-operator";

// Grants the game's player a special bonus, and answers the bonus as the backend holds it then. Throws Error when the
// backend refuses.
Json GrantSpecialBonus(SteppedGame& game, int diamonds, int keys);
// The newest debug log that the game uploaded, as the operator reads it, with its content. Throws Error when there is
// none.
Json NewestLogUpload(SteppedGame& game);

}  // namespace drive
