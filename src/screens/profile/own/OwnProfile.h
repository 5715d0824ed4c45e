// The player's own profile: its page and the level information.
#pragma once

namespace novel {
class UIRegistry;
}

void AddOwnProfile(novel::UIRegistry& uis);
