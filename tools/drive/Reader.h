// Reads through an episode as a player would: goes on from every line, answers whatever the story asks, and takes the
// next episode when one ends.
#pragma once

#include "drive/Playthrough.h"

namespace drive {

// Until the target is on the screen. It takes the first priced choice on offer, and a free one when it cannot pay.
void ReadUntil(Playthrough& play, const Word& target);

}  // namespace drive
