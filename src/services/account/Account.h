// The player's account: the sign-ins, the login and the account's copy of the global save.
#pragma once

class QString;
namespace novel {
class Engine;
}

// `appLink` is the link that opened the game.
void AddAccount(novel::Engine& engine, const QString& appLink);
