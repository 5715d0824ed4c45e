// The screen of one story at one episode, with its stats, its restart dialog and the loading screen that follows.
#pragma once

namespace novel {
class UIRegistry;
}

void AddEpisodeScreens(novel::UIRegistry& uis);
