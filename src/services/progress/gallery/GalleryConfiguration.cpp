/*
 * Answers questions about the gallery's data: which cards a story or episode has, what they are
 * called, what they cost and what a full episode pays. Lookups go through FindStory and scan the
 * lists in order, so the first match wins. Texts are translated at each call from the aliases that
 * the cards hold. The list for a whole story also consults the catalogue, to leave out episodes
 * that are not playable yet.
 */
#include "services/progress/gallery/GalleryConfiguration.h"

#include "core/Log.h"
#include "device/Device.h"
#include "services/foundation/Constants.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

QString GalleryTerm(const QString& name) {
    return device::Current().terms.Translate(Format("{0}/{1}", Constants::ArtGalleryGroupKey, name));
}

// The episode and the card that a picture of this story is named after.
std::optional<std::pair<int, int>> CardNamedBy(const QString& artAlias, int storyId) {
    // Reads the second part of the alias between slashes: "x/3_2_5" gives "3", "2" and "5". An
    // alias without a slash gives too few parts and is refused.
    const QStringList parts = artAlias.section('/', 1, 1).split('_');
    // A fourth part is optional, since value(3) is empty when it is absent. One that begins with
    // "card" rules the name out.
    if (parts.size() < 3 || parts.value(3).startsWith("card", Qt::CaseInsensitive)) return std::nullopt;
    const auto episode = ParseInt(parts[1]);
    const auto card = ParseInt(parts[2]);
    // A first part that is no number also differs from the story id, so it is refused here too.
    if (ParseInt(parts[0]) != storyId || !episode || !card) return std::nullopt;
    return std::pair(*episode, *card);
}

}  // namespace

QString ArtItem::Name() const {
    return GalleryTerm(nameAlias);
}

QString ArtItem::HintText() const {
    return hint.isEmpty() ? QString() : GalleryTerm(hint);
}

QString ArtItem::Description(int storyId, int episodeId) const {
    // Episode and card are replaced together, never one alone. In story 3, card 7 of episode 4
    // uses "novel_3_episode_4_card_7_desc", but with the picture "x/3_2_5" it uses
    // "novel_3_episode_2_card_5_desc".
    const auto [episode, card] = CardNamedBy(artAlias, storyId).value_or(std::pair(episodeId, id));
    return GalleryTerm(Format("novel_{0}_episode_{1}_card_{2}_desc", storyId, episode, card));
}

const GalleryConfiguration::GalleryStory* GalleryConfiguration::FindStory(int storyId) const {
    const auto found = std::ranges::find(galleryStoryItems, storyId, &GalleryStory::storyId);
    // Points into the configuration's own list, so it must not be kept across a change to that
    // list.
    return found == galleryStoryItems.end() ? nullptr : &*found;
}

std::optional<QList<ArtItem>> GalleryConfiguration::GetListArtItems(int storyId, int episodeId) const {
    if (const GalleryStory* story = FindStory(storyId)) {
        for (const Episode& episode : story->episodes) {
            // An episode that exists without cards gives an empty list, which callers can tell
            // from the missing result below.
            if (episode.episodeId == episodeId) return episode.artItems;
        }
    }
    Log::Warning(Format("[GalleryConfiguration] The requested content does not exist. No episode {0} in story {1}.",
                        episodeId, storyId));
    return std::nullopt;
}

QList<ArtItem> GalleryConfiguration::GetListArtItems(int storyId) const {
    const Story story = StoriesStateExtensions::GetCurrentStory(storyId);
    const GalleryStory* entry = FindStory(storyId);
    // Comparing ids catches a lookup that did not return the requested story. When both sources
    // lack it, the message names the gallery.
    if (story.id != storyId || !entry) {
        Log::Error(Format("Failed to extract art items from novel with ID '{0}'. Error Message: {1}", storyId,
                          entry ? "The catalogue has no such story." : "The gallery has no such story."));
        return {};
    }
    QList<ArtItem> cards;
    for (const Episode& episode : entry->episodes) {
        const EpisodePtr part = story.FindEpisode(episode.episodeId);
        if (part && part->IsPlayable()) cards << episode.artItems;
    }
    return cards;
}

int GalleryConfiguration::PriceOf(const ArtItem& card) const {
    // A card priced 15 costs 15 whatever its rarity, while a rare card with price 0 costs
    // rarePriceArt.
    if (card.price != 0) return card.price;
    if (card.rarity == Rarity::Legendary) return legendaryArtPrice;
    return card.rarity == Rarity::Rare ? rarePriceArt : commonArtPrice;
}

int GalleryConfiguration::BonusOf(const Episode& episode) const {
    // Matches the episode's number of cards exactly, not the number unlocked. With rows for 3 and
    // 5 cards, an episode of 4 gets 0.
    const auto row = std::ranges::find(bonuses, episode.artItems.size(), &BonusOpenedArts::openedArts);
    return row == bonuses.end() ? 0 : row->bonusDiamonds;
}
