// One art card of the end screen. Buying it asks first, and shows the picture at once.
#pragma once

#include "screens/gallery/ArtCard.h"

class StoryFinalArtItem : public ArtCard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString rarity READ RarityName CONSTANT)
public:
    using ArtCard::ArtCard;

    // Asks whether to buy it.
    Q_INVOKABLE void Unlock();
    // For nothing, as if it had been earned by playing.
    Task<> UnlockForTutorial();

private:
    QString RarityName() const { return EnumName(_card.rarity); }

    void UnlockAction();
    void SendEvent(const QString& eventName) const;
};
