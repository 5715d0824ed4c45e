/*
 * Opens a recommended story at its last opened episode through StoryTiles. One tap runs at a time,
 * and none starts while an episode is launching.
 */
#include "screens/shared/tile/StoryPreviewOnExit.h"

#include "services/player/StoriesStateExtensions.h"

void StoryPreviewOnExit::ActiveObject() {
    const EpisodePtr episode = StoriesStateExtensions::GetLastOpenedEpisodeInStory(ShownStory());
    if (!Tiles() || !episode || _tap.IsRunning() || Tiles()->IsLaunching()) return;
    // The tile may be gone when the flow calls back, so the pointer is a guarded one.
    const auto backToHome = [tile = QPointer(this)] {
        if (tile) emit tile->backToHome();
    };
    Tiles()->OpenRecommendedAsync(ShownStory(), episode, backToHome, _tap.Enter());
}
