// The opener of the game's pages and of its mails to support, which the settings, the account's deletion and the
// rating popup share.
#pragma once

namespace novel {
class Engine;
}

void AddMailLinks(novel::Engine& engine);
