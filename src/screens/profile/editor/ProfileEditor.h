// The editor of the player's avatar, frame, name and bio, which the own profile opens.
#pragma once

namespace novel {
class UIRegistry;
}

void AddProfileEditor(novel::UIRegistry& uis);
