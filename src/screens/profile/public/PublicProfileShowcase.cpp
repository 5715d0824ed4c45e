/*
 * Matches the entries of a profile to fixed places and fills those places from the game's
 * configuration. `LoadAsync()` empties everything, sets the achievements without waiting, then
 * loads the cards' previews in turn. `Clear()` and each new load renew one shared request, so a
 * load still waiting stops before it writes again.
 */
#include "screens/profile/public/PublicProfileShowcase.h"

#include "services/progress/gallery/GalleryService.h"

namespace {

// The places that a profile fills, of those there are: no more than the player has opened.
int FilledPlaces(int opened, qsizetype places) {
    // With three places, 7 opened gives 3, 2 gives 2, and a negative count gives 0.
    return std::clamp(opened, 0, int(places));
}

// Goes by the entry's own `slot`, not its position in the list, so the list may come in any order;
// of two entries for one slot the first wins. The pointer lasts only as long as the list.
template <class Entry>
const Entry* EntryIn(const QList<Entry>& entries, PublicProfileSlot slot) {
    const auto found = std::ranges::find(entries, int(slot), &Entry::slot);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

PublicProfileShowcase::PublicProfileShowcase(GalleryService& gallery, AchievementsService& achievements,
                                             device::Terms& terms, const novel::Navigator& navigator, QObject* parent)
    : QObject(parent), _gallery(gallery), _achievementsService(achievements) {
    // Places are added in slot order, so an index in either list is also the slot number, which
    // `LoadAsync()` relies on.
    for (int slot = 0; slot < kPublicProfileSlots; ++slot) {
        _cards << new PublicProfileArtView(PublicProfileSlot(slot), this);
        _achievements << new AchievePreviewButton(achievements, terms, navigator, this);
    }
}

void PublicProfileShowcase::Clear() {
    _request.Renew();
    for (PublicProfileArtView* card : _cards) card->Clear();
    for (AchievePreviewButton* achievement : _achievements) achievement->Init(std::nullopt);
}

Task<> PublicProfileShowcase::LoadAsync(PublicProfileData profile) {
    Clear();
    // Taken after `Clear()`, which renews the request; a token from before it would already be
    // cancelled.
    const auto request = _request.Token();
    const int achievements = FilledPlaces(profile.openedAchievementsCount, _achievements.size());
    for (int slot = 0; slot < achievements; ++slot)
        _achievements[slot]->Init(AchievementIn(profile, PublicProfileSlot(slot)), true);

    // The count limits which places are tried, not how many cards are found: with 2 opened and
    // cards in slots 0 and 2, only slot 0 is filled.
    const int cards = FilledPlaces(profile.openedCardsCount, _cards.size());
    for (PublicProfileArtView* view : _cards | std::views::take(cards)) {
        const ArtItem* card = CardIn(profile, view->Place());
        if (!card) continue;
        view->Load(EnumName(card->rarity));
        const novel::Picture preview = co_await _gallery.GetArtAsync(card->artAliasPreview);
        // The places are shared by all loads, so without this test an old preview could land in a
        // place already emptied or given to another player.
        if (request.IsCancelled()) co_return;
        view->Loaded(preview.url);
    }
}

const ArtItem* PublicProfileShowcase::CardIn(const PublicProfileData& profile, PublicProfileSlot slot) const {
    const PublicSocialCardData* shown = EntryIn(profile.recentCards, slot);
    if (!shown) return nullptr;
    // A card is found by story, then episode, then card id; a miss at any step leaves the place
    // empty.
    const auto* story = _gallery.Configuration().FindStory(shown->storyId);
    if (!story) return nullptr;
    const auto episode =
        std::ranges::find(story->episodes, shown->episodeId, &GalleryConfiguration::Episode::episodeId);
    if (episode == story->episodes.end()) return nullptr;
    const auto card = std::ranges::find(episode->artItems, shown->cardId, &ArtItem::id);
    return card == episode->artItems.end() ? nullptr : &*card;
}

std::optional<Achieve> PublicProfileShowcase::AchievementIn(const PublicProfileData& profile,
                                                            PublicProfileSlot slot) const {
    const PublicSocialAchievementData* shown = EntryIn(profile.recentAchievements, slot);
    const Achieve* achievement = shown ? _achievementsService.Configuration().Find(shown->achievementId) : nullptr;
    return achievement ? std::optional(*achievement) : std::nullopt;
}
