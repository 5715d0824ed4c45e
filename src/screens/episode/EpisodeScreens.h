// The screen of one story at one episode, and its restart dialog.
#pragma once

namespace novel {
class UIRegistry;
}

void AddEpisodeScreens(novel::UIRegistry& uis);
