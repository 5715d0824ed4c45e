// The screen at the end of an episode.
#pragma once

namespace novel {
class UIRegistry;
}

void AddEnding(novel::UIRegistry& uis);
