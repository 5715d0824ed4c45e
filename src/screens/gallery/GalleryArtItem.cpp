/*
 * Passes a tap on an unlocked card and a completed purchase on as signals that carry the card, and
 * keeps the flag that shows the hint.
 */
#include "screens/gallery/GalleryArtItem.h"

#include "core/Log.h"

void GalleryArtItem::OnClickArtButton() {
    if (!IsUnlocked()) return;
    Log::Info("[GalleryArtItem] [OnClickArtButton] [ArtShow?.Invoke]");
    emit ArtShow(_card, _storyId, _episodeId);
}

bool GalleryArtItem::BuyArt() {
    if (!Buy()) return false;
    Log::Info("[GalleryArtItem] [BuyArt] ");
    // The hint closes before ArtPurchased goes out, so its listeners already find it hidden.
    ResetHint();
    emit ArtPurchased(_card);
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
