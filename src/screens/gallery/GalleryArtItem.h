// One card in an episode's grid: its preview when it is unlocked, otherwise its price, its hint and the way to buy it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "services/progress/gallery/GalleryService.h"

class GalleryArtItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int episodeId READ EpisodeId CONSTANT)
    Q_PROPERTY(int artId READ ArtId CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(int price READ Price CONSTANT)
    Q_PROPERTY(bool opened READ IsOpened NOTIFY changed)
    // Empty for an unlocked card.
    Q_PROPERTY(QString hint READ Hint NOTIFY changed)
    Q_PROPERTY(bool hintShown MEMBER _hintShown NOTIFY changed)
    // Both are empty until the preview has loaded.
    Q_PROPERTY(QString preview MEMBER _preview NOTIFY changed)
    Q_PROPERTY(QString rarity READ RarityName NOTIFY changed)
public:
    GalleryArtItem(GalleryService& gallery, int storyId, int episodeId, ArtItem card, QObject* parent);

    Q_INVOKABLE void OnClickArtButton();
    // False when nothing was bought.
    Q_INVOKABLE bool BuyArt();
    Q_INVOKABLE void ShowHint();
    Q_INVOKABLE void ResetHint();
    void UnloadPreview();

signals:
    void changed();
    void ArtShow(const ArtItem& card, int storyId, int episodeId);
    void ArtPurchased(const ArtItem& card);

private:
    int EpisodeId() const { return _episodeId; }
    int ArtId() const { return _artItem.id; }
    QString Name() const { return _artItem.Name(); }
    int Price() const { return _gallery.Configuration().PriceOf(_artItem); }
    bool IsOpened() const;
    QString Hint() const { return IsOpened() ? QString() : _artItem.HintText(); }
    QString RarityName() const { return _preview.isEmpty() ? QString() : EnumName(_artItem.rarity); }
    Task<> LoadPreviewAsync();

    GalleryService& _gallery;
    const int _storyId;
    const int _episodeId;
    const ArtItem _artItem;
    QString _preview;
    bool _hintShown = false;
};
