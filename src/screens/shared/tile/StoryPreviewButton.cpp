/*
 * Keeps a tile's cover, like count and texts in step with the story and the services it is given.
 * SetTiles and SetStoryId may come in either order: each ends in Load, which starts the two
 * requests once both are there. The other texts are worked out from the story on each read, so
 * changed is enough to refresh them.
 */
#include "screens/shared/tile/StoryPreviewButton.h"

#include "screens/shared/tile/LikesFormat.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/StoriesStateExtensions.h"

void StoryPreviewButton::SetTiles(StoryTiles* tiles) {
    if (tiles == _tiles) return;
    // Otherwise the old services would go on refreshing this tile beside the new ones.
    if (_tiles) _tiles->disconnect(this);
    _tiles = tiles;
    if (_tiles) {
        connect(_tiles, &StoryTiles::changed, this, &StoryPreviewButton::changed);
        connect(_tiles, &StoryTiles::likesChanged, this, [this](int storyId) {
            // Renewing drops an answer still under way, so an older count can't land over the
            // newer one, while the cover's request goes on.
            if (storyId == _story.id) LoadLikesAsync(_likesShown.Renew());
        });
    }
    Load();
}

void StoryPreviewButton::SetStoryId(int storyId) {
    if (storyId == _story.id) return;
    _story = storyId > 0 ? StoriesStateExtensions::GetCurrentStory(storyId) : Story();
    Load();
}

void StoryPreviewButton::Load() {
    // A reused tile would otherwise show the last story's cover and count until the new ones
    // arrive.
    _cover.clear();
    _likes.clear();
    const auto shown = _shown.Renew();
    const auto likesShown = _likesShown.Renew();
    if (_tiles && _story.id != 0) {
        LoadCoverAsync(shown);
        LoadLikesAsync(likesShown);
    }
    emit changed();
}

QString StoryPreviewButton::Title() const {
    return _optimizedTitleSize ? StringExtensions::OptimizedSizeTitle(_story.title) : _story.title;
}

bool StoryPreviewButton::HasNewEpisode() const {
    return std::ranges::any_of(_story.episodes, &StoryPart::isNewEpisode);
}

bool StoryPreviewButton::CanRemind() const {
    return _tiles && _tiles->CanRemind();
}

void StoryPreviewButton::ActiveObject() {
    if (_tiles) _tiles->Open(_story.id, SortingBlockType(_sortingType), _reportsTaps);
}

void StoryPreviewButton::RemindMe() {
    if (_tiles) _tiles->RemindMe();
}

Task<> StoryPreviewButton::LoadCoverAsync(CancellationToken shown) {
    const auto cover = co_await WithCancellation(_tiles->CoverAsync(_story.coverAlias), shown);
    _cover = cover.url;
    emit changed();
}

Task<> StoryPreviewButton::LoadLikesAsync(CancellationToken shown) {
    const qint64 likes = co_await _tiles->LikesAsync(_story.id);
    // By now the tile may show another story or have asked again, and this count must not
    // overwrite that one.
    if (shown.IsCancelled()) co_return;
    _likes = LikesFormat::MakeShorterLong(likes);
    emit changed();
}
