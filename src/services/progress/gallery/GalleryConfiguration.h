// The art cards of every story and episode, with their prices and the bonuses for complete episodes.
#pragma once

#include "services/catalogue/Story.h"

enum class Rarity { Common, Rare, Legendary };
NAMED_ENUM(Rarity, Common, Rare, Legendary)

struct GalleryConfiguration {
    static constexpr auto kName = "GalleryConfiguration";
    static constexpr auto DefaultPathPrefix = "Gallery";

    struct ArtItem {
        // Unique within its episode.
        int id = 0;
        QString nameAlias;
        // The background appearance, or the key of `@unlockArt`, that unlocks the card.
        QString searchKey;
        QString artAlias;
        QString artAliasPreview;
        Rarity rarity = Rarity::Common;
        QString hint;
        // Unless 0, it replaces the price of the rarity.
        int price = 0;
        JSON_MEMBERS(id, nameAlias, searchKey, artAlias, artAliasPreview, rarity, hint, price)

        QString Name() const;
        // Empty when the card has none.
        QString HintText() const;
        // A picture named "3_2_5" within its own story 3 takes the description of card 5 of episode 2.
        QString Description(int storyId, int episodeId) const;
    };
    struct Episode {
        int episodeId = 0;
        QList<ArtItem> artItems;
        JSON_MEMBERS(episodeId, artItems)
    };
    struct GalleryStory {
        int storyId = 0;
        QString storyAlias;
        QList<Episode> episodes;
        JSON_MEMBERS(storyId, storyAlias, episodes)
    };
    struct ArtsCountByGenre {
        Genre genre = Genre::None;
        int count = 0;
        JSON_MEMBERS(genre, count)
    };
    struct ArtsCountByNovel {
        int novelId = 0;
        int count = 0;
        JSON_MEMBERS(novelId, count)
    };
    struct BonusOpenedArts {
        int openedArts = 0;
        int bonusDiamonds = 0;
        JSON_MEMBERS(openedArts, bonusDiamonds)
    };

    int commonArtPrice = 0;
    int rarePriceArt = 0;
    int legendaryArtPrice = 0;
    int allArtsCount = 0;
    QList<ArtsCountByGenre> artsCountByGenre;
    QList<ArtsCountByNovel> artsCountByNovel;
    QList<BonusOpenedArts> bonuses;
    QList<GalleryStory> galleryStoryItems;
    JSON_MEMBERS(commonArtPrice, rarePriceArt, legendaryArtPrice, allArtsCount, artsCountByGenre, artsCountByNovel,
                 bonuses, galleryStoryItems)

    // The first entry of that story; null when there is none.
    const GalleryStory* FindStory(int storyId) const;
    // Nothing, and a warning, when the gallery has no such episode.
    std::optional<QList<ArtItem>> GetListArtItems(int storyId, int episodeId) const;
    // The cards of the story's released episodes.
    QList<ArtItem> GetListArtItems(int storyId) const;

    // Both in diamonds. The bonus is 0 when the table has no row for the episode's number of cards.
    int PriceOf(const ArtItem& card) const;
    int BonusOf(const Episode& episode) const;
};

using ArtItem = GalleryConfiguration::ArtItem;
