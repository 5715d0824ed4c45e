// How many cards of a story the player has collected.
#pragma once

#include "services/progress/gallery/GalleryService.h"

struct CollectionProgress {
    // The least of a bar that can be seen.
    static constexpr double kLeastFill = 0.03;

    int collected = 0;
    int total = 0;

    static CollectionProgress Of(const GalleryService& gallery, int storyId);

    // From 0 to 1; at least `kLeastFill` once there is a card.
    double Fill() const;
    // As "2 / 7 memories collected".
    QString Text() const;
    // "{collected} / {total}" and the term, whose "_one" form follows a total of one.
    static QString CountText(int collected, int total, const QString& term);
};
