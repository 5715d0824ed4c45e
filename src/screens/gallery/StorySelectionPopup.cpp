/*
 * Keeps a view for each released story with gallery cards, and announces changes of the active
 * story and of the open flag. The choice itself is left to GalleryPopup, which answers it through
 * UpdateState().
 */
#include "screens/gallery/StorySelectionPopup.h"

#include "services/player/StoriesStateExtensions.h"

void StorySelectionPopup::Init(GalleryService& gallery, RoundedCoversLoader& covers) {
    for (const Story& story : StoriesStateExtensions::Catalogue().stories) {
        if (story.isComingSoon || !gallery.Configuration().FindStory(story.id)) continue;
        _storyViews.append(new StoryView(gallery, covers, story, this));
    }
    UpdateState(StoriesStateExtensions::GetCurrentStory().id);
}

void StorySelectionPopup::UpdateNotifications() {
    std::ranges::for_each(_storyViews, &StoryView::UpdateNotificationStatus);
}

void StorySelectionPopup::UpdateState(int activeNovelId) {
    _activeStoryId = activeNovelId;
    emit changed();
}

void StorySelectionPopup::SetOpen(bool open) {
    // Closing a closed panel emits nothing, so the gallery can call Hide() without asking first.
    if (std::exchange(_open, open) != open) emit changed();
}
