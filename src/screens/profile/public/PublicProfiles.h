// Other players' public profiles, which the comments, the lists of followers and the boards open.
#pragma once

namespace novel {
class UIRegistry;
}

void AddPublicProfile(novel::UIRegistry& uis);
