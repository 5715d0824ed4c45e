/*
 * Builds the cards of one episode, passes their signals on to the gallery and pays the bonus for
 * the collection. Counts and reward state are not stored here: they are read from the service and
 * PlayerState at each call, so changed() is enough to refresh the bindings.
 */
#include "screens/gallery/GalleryEpisodeBlock.h"

#include "core/Text.h"
#include "screens/gallery/CollectionProgress.h"
#include "screens/shared/Translate.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"
#include "services/progress/events/HeartHuntService.h"

GalleryEpisodeBlock::GalleryEpisodeBlock(GalleryService& gallery, Wallet& wallet, const HeartHuntService& hunt,
                                         int storyId, EpisodePtr storyPart, GalleryConfiguration::Episode episode,
                                         QObject* parent)
    : QObject(parent),
      _gallery(gallery),
      _wallet(wallet),
      _hunt(hunt),
      _storyId(storyId),
      _storyPart(std::move(storyPart)),
      _episode(std::move(episode)) {
    // The loop reads the member, because the parameter of nearly the same name has been moved from
    // by now.
    for (const ArtItem& art : _episode.artItems) {
        auto* card = new GalleryArtItem(gallery, wallet, storyId, EpisodeId(), art, this);
        connect(card, &GalleryArtItem::ArtShow, this, &GalleryEpisodeBlock::ArtShow);
        // Slots run in the order they were connected, so the block's counters are announced as
        // changed before ArtPurchased travels on.
        connect(card, &GalleryArtItem::ArtPurchased, this, &GalleryEpisodeBlock::changed);
        connect(card, &GalleryArtItem::ArtPurchased, this, &GalleryEpisodeBlock::ArtPurchased);
        _cards.append(card);
    }
}

QString GalleryEpisodeBlock::Title() const {
    return Format("{0} {1} — {2}", Translate("Auto/episode_n"), _storyPart->id, _storyPart->Title());
}

QString GalleryEpisodeBlock::ProgressText() const {
    return CollectionProgress::CountText(CountOpened(), int(_cards.size()), "Auto/memories_unlocked");
}

int GalleryEpisodeBlock::HeartId() const {
    // The result is 0 both while the bonus is not ready and when the hunt has placed no heart at
    // this episode.
    if (!IsRewardReady()) return 0;
    return _hunt.PlacedHeart(HeartPlaceType::UnlockArts, _storyId, _storyPart->id).value_or(0);
}

bool GalleryEpisodeBlock::IsAwardIssued() const {
    return PlayerState::IsArtAwardIssued(_storyId, EpisodeId());
}

void GalleryEpisodeBlock::ExpandBlock(bool expand) {
    // The exchange stores the new state and compares it with the old one, so a repeated call emits
    // nothing and leaves the hints alone.
    if (std::exchange(_expanded, expand) == expand) return;
    if (!expand) std::ranges::for_each(_cards, &GalleryArtItem::ResetHint);
    emit changed();
}

void GalleryEpisodeBlock::UnloadPreviews() {
    std::ranges::for_each(_cards, &GalleryArtItem::UnloadPicture);
}

void GalleryEpisodeBlock::ClaimBonus() {
    // The check is made here again, whatever the screen shows, so a call without a ready reward
    // pays nothing.
    if (!IsRewardReady()) return;
    _wallet.Grant(CurrencyType::Diamonds, BonusDiamonds(), GrantReason::GalleryBonus);
    // The issue is reported before the signals go out, because their listeners read the reward
    // state again.
    _gallery.BonusIssued(_storyId, EpisodeId());
    emit changed();
    emit BonusClaimed();
}
