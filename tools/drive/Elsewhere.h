// Another device's game, played in a process of its own on the backend of the game on the screen, which stays open
// meanwhile: so that two games can be signed in to one account at the same time.
#pragma once

#include "drive/SteppedGame.h"

namespace drive {

// Plays the journey to its end, in the player's folder of that device; throws Error with its output when it fails.
// The game on the screen takes no time meanwhile.
void PlayElsewhere(SteppedGame& game, const QString& device, const QString& journey);

}  // namespace drive
