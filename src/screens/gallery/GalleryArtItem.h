// One card in an episode's grid: besides what every art card shows, its hint while it is locked.
#pragma once

#include "screens/gallery/ArtCard.h"

class GalleryArtItem : public ArtCard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int episodeId READ EpisodeId CONSTANT)
    // Empty for an unlocked card.
    Q_PROPERTY(QString hint READ Hint NOTIFY changed)
    Q_PROPERTY(bool hintShown MEMBER _hintShown NOTIFY changed)
    // Empty until the picture has loaded.
    Q_PROPERTY(QString rarity READ RarityName NOTIFY changed)
public:
    using ArtCard::ArtCard;

    Q_INVOKABLE void OnClickArtButton();
    // False when nothing was bought.
    Q_INVOKABLE bool BuyArt();
    Q_INVOKABLE void ShowHint();
    Q_INVOKABLE void ResetHint();

signals:
    void ArtShow(const ArtItem& card, int storyId, int episodeId);
    void ArtPurchased(const ArtItem& card);

private:
    int EpisodeId() const { return _episodeId; }
    QString Hint() const { return IsUnlocked() ? QString() : _card.HintText(); }
    QString RarityName() const { return Picture().isEmpty() ? QString() : EnumName(_card.rarity); }

    bool _hintShown = false;
};
