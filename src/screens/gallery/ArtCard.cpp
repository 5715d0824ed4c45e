/*
 * Loads, sells and unloads the picture of one card. Whether it is unlocked is asked of PlayerState
 * each time and not stored here, so a purchase shows with the next `changed`.
 */
#include "screens/gallery/ArtCard.h"

#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"

ArtCard::ArtCard(GalleryService& gallery, Wallet& wallet, int storyId, int episodeId, ArtItem card, QObject* parent)
    : QObject(parent),
      _gallery(gallery),
      _storyId(storyId),
      _episodeId(episodeId),
      _card(std::move(card)),
      _wallet(wallet) {
    if (IsUnlocked()) LoadPictureAsync();
}

bool ArtCard::IsUnlocked() const {
    return PlayerState::IsUnlockArt(_storyId, _episodeId, _card.id);
}

bool ArtCard::Buy() {
    const auto unlock = [this] { _gallery.UnlockArt(_storyId, _episodeId, _card.id, false); };
    // An unlocked card is turned away before the wallet is asked, so it is not paid for twice.
    if (IsUnlocked() || !_wallet.TryPay({CurrencyType::Diamonds, Price()}, unlock)) return false;
    LoadPictureAsync();
    return true;
}

Task<> ArtCard::LoadPictureAsync() {
    // Announced before the wait, so a card just bought shows as unlocked while its picture loads.
    emit changed();
    const auto picture = co_await _gallery.GetArtAsync(_card.artAliasPreview);
    _picture = picture.url;
    emit changed();
}

void ArtCard::UnloadPicture() {
    // Without a picture there is nothing to release, so a second call does not release it again.
    if (_picture.isEmpty()) return;
    _picture.clear();
    _gallery.ReleaseResource(_card.artAliasPreview);
    emit changed();
}
