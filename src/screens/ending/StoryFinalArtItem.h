// One art card of the end screen: its picture when it is unlocked, otherwise its price and the way to buy it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "services/progress/gallery/GalleryService.h"

class StoryFinalArtItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int artId READ ArtId CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString rarity READ RarityName CONSTANT)
    Q_PROPERTY(int price READ PriceToOpen CONSTANT)
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)
    // Empty while it loads.
    Q_PROPERTY(QString picture MEMBER _picture NOTIFY changed)
public:
    StoryFinalArtItem(GalleryService& gallery, int storyId, int episodeId, ArtItem artItem, QObject* parent);

    bool IsUnlocked() const;
    // Asks whether to buy it.
    Q_INVOKABLE void Unlock();
    // For nothing, as if it had been earned by playing.
    Task<> UnlockForTutorial();

signals:
    void changed();

private:
    int ArtId() const { return _artItem.id; }
    QString Name() const { return _artItem.Name(); }
    QString RarityName() const { return EnumName(_artItem.rarity); }
    int PriceToOpen() const { return _gallery.Configuration().PriceOf(_artItem); }

    void UnlockAction();
    Task<> LoadCover();
    void SendEvent(const QString& eventName) const;

    GalleryService& _gallery;
    const int _storyId;
    const int _episodeId;
    const ArtItem _artItem;
    QString _picture;
};
