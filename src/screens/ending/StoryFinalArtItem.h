// One art card of the end screen. Buying it asks first, and shows the picture at once.
#pragma once

#include "screens/gallery/ArtCard.h"

namespace novel {
class Navigator;
}

class StoryFinalArtItem : public ArtCard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString rarity READ RarityName CONSTANT)
public:
    StoryFinalArtItem(GalleryService& gallery, Wallet& wallet, const novel::Navigator& navigator, int storyId,
                      int episodeId, ArtItem card, QObject* parent)
        : ArtCard(gallery, wallet, storyId, episodeId, std::move(card), parent), _navigator(navigator) {}

    // Asks whether to buy it.
    Q_INVOKABLE void Unlock();
    // For nothing, as if it had been earned by playing.
    Task<> UnlockForTutorial();

private:
    QString RarityName() const { return EnumName(_card.rarity); }

    void UnlockAction();
    void SendEvent(const QString& eventName) const;

    const novel::Navigator& _navigator;
};
