#pragma once

#include "core/Log.h"
#include "novel/Engine.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerProfileValues.h"

// Gives a player who has no name yet that of the account they signed in with. It is saved and uploaded at once, since
// nothing else may save before the game is closed, and the account's next device would not find it.
inline void AdoptPlayerName(const QString& name) {
    novel::Engine& engine = novel::Engine::Current();
    if (name.isEmpty() || !engine.Initialized() || !PlayerState::PlayerName().isEmpty()) return;
    Log::Info("Set Player Name: " + name);
    PlayerState::SetPlayerName(name);
    engine.Get<ICustomSaves>().SaveGlobalAsync(true);
}
