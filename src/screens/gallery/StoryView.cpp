/*
 * Presents one story in the selector, with a cover that arrives asynchronously and figures that
 * follow the gallery service.
 */
#include "screens/gallery/StoryView.h"

#include "services/foundation/StringExtensions.h"

StoryView::StoryView(GalleryService& gallery, RoundedCoversLoader& covers, const Story& story, QObject* parent)
    : QObject(parent),
      _gallery(gallery),
      _storyId(story.id),
      _title(StringExtensions::OptimizedSizeTitle(story.title)) {
    ShowCoverAsync(covers.GetCoverAsync(story.coverAlias + "_256_rounded"));
    // An unlocked art of any story refreshes this view; the getters then count again for its own
    // story.
    connect(&gallery, &GalleryService::OnArtUnlocked, this, &StoryView::changed);
}

Task<> StoryView::ShowCoverAsync(Task<novel::Picture> loading) {
    const auto picture = co_await loading;
    _cover = picture.url;
    emit changed();
}
