// One unlocked card at full size, with its name, rarity and description. It can be shared and seen full screen.
// In its congratulation form it celebrates a card that has just been bought.
#pragma once

#include <QQuickItem>

#include "novel/uis/ManagedUI.h"
#include "services/progress/gallery/GalleryService.h"

class GalleryArtViewPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString rarity READ RarityName NOTIFY changed)
    // Empty while it loads.
    Q_PROPERTY(QString picture MEMBER _picture NOTIFY changed)
    Q_PROPERTY(bool congratulation MEMBER _congratulation NOTIFY changed)
    Q_PROPERTY(bool confetti MEMBER _confetti NOTIFY changed)
    Q_PROPERTY(bool fullScreen MEMBER _fullScreen NOTIFY changed)
public:
    explicit GalleryArtViewPopup(GalleryService& gallery);

    Task<> LoadAndShowArt(ArtItem card, int storyId, int episodeId, bool congratulation);

    // Shares what the window shows in the area of `artFrame`.
    Q_INVOKABLE void ShareButton(QQuickItem* artFrame);
    Q_INVOKABLE void FullScreen(bool enabled);
    Q_INVOKABLE void OnClose();

signals:
    void changed();
    void OnClosed(GalleryArtViewPopup* popup);

private:
    QString Title() const { return _artItem.Name(); }
    QString Description() const { return _artItem.Description(_storyId, _episodeId); }
    QString RarityName() const { return EnumName(_artItem.rarity); }

    GalleryService& _gallery;
    CancellationSource _request;
    ArtItem _artItem;
    int _storyId = 0;
    int _episodeId = 0;
    QString _picture;
    bool _congratulation = false;
    bool _confetti = false;
    bool _fullScreen = false;
};
