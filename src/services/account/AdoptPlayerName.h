#pragma once

#include "core/Log.h"
#include "novel/Engine.h"
#include "services/player/PlayerProfileValues.h"

// Gives a player who has no name yet that of the account they signed in with.
inline void AdoptPlayerName(const QString& name) {
    if (name.isEmpty() || !novel::Engine::Current().Initialized() || !PlayerState::PlayerName().isEmpty()) return;
    Log::Info("Set Player Name: " + name);
    PlayerState::SetPlayerName(name);
}
