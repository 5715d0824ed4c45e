// The insights of a story, and the progress towards the next one.
#pragma once

namespace novel {
class UIRegistry;
}

void AddInsights(novel::UIRegistry& uis);
