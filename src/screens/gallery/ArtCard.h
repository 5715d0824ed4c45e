// An art card as the gallery and the end screen both show it: its picture once it is unlocked, otherwise its price in
// diamonds and the buying of it. Each screen adds what it does with a card.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "services/progress/gallery/GalleryService.h"

class Wallet;

class ArtCard : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int artId READ ArtId CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(int price READ Price CONSTANT)
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)
    // Empty while it loads, and while the card is locked.
    Q_PROPERTY(QString picture READ Picture NOTIFY changed)
public:
    // An unlocked card starts loading its picture.
    ArtCard(GalleryService& gallery, Wallet& wallet, int storyId, int episodeId, ArtItem card, QObject* parent);

    bool IsUnlocked() const;
    // Frees the picture of a card that goes out of sight.
    void UnloadPicture();

signals:
    void changed();

protected:
    int ArtId() const { return _card.id; }
    QString Name() const { return _card.Name(); }
    int Price() const { return _gallery.Configuration().PriceOf(_card); }
    const QString& Picture() const { return _picture; }

    // Pays the price together with the unlock and loads the picture. False, with nothing changed, for a card that is
    // unlocked already or when the diamonds are short.
    bool Buy();
    Task<> LoadPictureAsync();

    GalleryService& _gallery;
    const int _storyId;
    const int _episodeId;
    const ArtItem _card;

private:
    Wallet& _wallet;
    QString _picture;
};
