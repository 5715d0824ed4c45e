// The gallery of art cards, and the popup that shows one card.
#pragma once

namespace novel {
class UIRegistry;
}

void AddGallery(novel::UIRegistry& uis);
