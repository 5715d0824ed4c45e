// The tutorial, which points at one thing at a time.
#pragma once

namespace novel {
class UIRegistry;
}

void AddTutorial(novel::UIRegistry& uis);
