// The managed UIs of this folder that every scene may show.
#pragma once

namespace novel {
class UIRegistry;
}

void AddWidgets(novel::UIRegistry& uis);
