// The experience bar, which slides in over every scene when experience has been confirmed.
#pragma once

namespace novel {
class UIRegistry;
}

void AddExperienceBar(novel::UIRegistry& uis);
