#include "screens/gallery/GalleryArtItem.h"

#include "core/Log.h"
#include "services/player/PlayerState.h"

GalleryArtItem::GalleryArtItem(GalleryService& gallery, int storyId, int episodeId, ArtItem card, QObject* parent)
    : QObject(parent), _gallery(gallery), _storyId(storyId), _episodeId(episodeId), _artItem(std::move(card)) {
    if (IsOpened()) LoadPreviewAsync();
}

bool GalleryArtItem::IsOpened() const {
    return PlayerState::IsUnlockArt(_storyId, _episodeId, _artItem.id);
}

void GalleryArtItem::OnClickArtButton() {
    if (!IsOpened()) return;
    Log::Info("[GalleryArtItem] [OnClickArtButton] [ArtShow?.Invoke]");
    emit ArtShow(_artItem, _storyId, _episodeId);
}

bool GalleryArtItem::BuyArt() {
    if (IsOpened() || PlayerState::DiamondsCount() < Price()) return false;
    Log::Info("[GalleryArtItem] [BuyArt] ");
    // First, so that the save which the unlock makes holds the charge too.
    PlayerState::SetDiamondsCount(PlayerState::DiamondsCount() - Price());
    _gallery.UnlockArt(_storyId, _episodeId, _artItem.id, false);
    ResetHint();
    LoadPreviewAsync();
    emit ArtPurchased(_artItem);
    return true;
}

void GalleryArtItem::ShowHint() {
    _hintShown = true;
    emit changed();
}

void GalleryArtItem::ResetHint() {
    _hintShown = false;
    emit changed();
}

Task<> GalleryArtItem::LoadPreviewAsync() {
    const auto picture = co_await _gallery.GetArtAsync(_artItem.artAliasPreview);
    _preview = picture.url;
    emit changed();
}

void GalleryArtItem::UnloadPreview() {
    if (_preview.isEmpty()) return;
    _preview.clear();
    _gallery.ReleaseResource(_artItem.artAliasPreview);
    emit changed();
}
