// The heart hunt's popup and the heart that a story shows.
#pragma once

namespace novel {
class UIRegistry;
}

void AddHearts(novel::UIRegistry& uis);
