// The phases in which the game's services start, for the orders that no constructor shows. A service starts after
// what its constructor takes in any case; one in no phase starts in `Ordinary`, in the order added.
#pragma once

#include "novel/Engine.h"

namespace StartPhase {

using novel::StartPhase::Ordinary;

// Delivered configurations replace the built-in ones before any other service reads its own.
inline constexpr int DeliveredConfigurations = novel::StartPhase::Variables + 1;
// The server's date, before anything is dated by it.
inline constexpr int ServerTime = DeliveredConfigurations + 1;
// The player signs in and the account's copy of the global save comes down, before the player's id is chosen from it.
inline constexpr int SignIn = ServerTime + 1;
// The player's id, before the platform's game services and the game's own services report under it.
inline constexpr int PlayerId = SignIn + 1;
// The platform's game services, once the player is known.
inline constexpr int GameServices = PlayerId + 1;
// The reminders, once the progress that they remind of has started.
inline constexpr int Reminders = Ordinary + 1;
// Last: the A/B tests are applied when the engine has finished, after what every other service does then.
inline constexpr int AbTests = std::numeric_limits<int>::max();

}  // namespace StartPhase
