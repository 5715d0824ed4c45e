// The art cards of the finished episode, the unlocked ones first, and the two tutorial steps that follow the first
// showing: one gives a card away, the other points at the next episode.
#pragma once

#include <QQuickItem>

#include "core/Cancellation.h"
#include "screens/ending/EpisodeEnd.h"
#include "screens/ending/StoryFinalArtItem.h"

namespace novel {
class Navigator;
}

class ArtCarousel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Known a moment before the cards are, so that the view can keep room for them.
    Q_PROPERTY(int count MEMBER _count NOTIFY changed)
    Q_PROPERTY(QList<QObject*> cards READ Cards NOTIFY changed)
public:
    ArtCarousel(GalleryService& gallery, Wallet& wallet, PlayerProfileService& profile, ICustomSaves& saves,
                const novel::Navigator& navigator)
        : _gallery(gallery), _wallet(wallet), _profile(profile), _saves(saves), _navigator(navigator) {}

    Task<> InitArts(EpisodeEnd end);
    // Also stops a tutorial that has yet to show.
    void Clear();

    // The view names what the tutorial steps point at.
    Q_INVOKABLE void SetFirstCardItem(QQuickItem* item) { _firstCardItem = item; }
    Q_INVOKABLE void SetNextButton(QQuickItem* item) { _nextButton = item; }

signals:
    void changed();

private:
    QList<QObject*> Cards() const { return {_cards.begin(), _cards.end()}; }
    void TryShowEpisodeUnlockTutor();
    // An insight opens over the end screen. A tutorial would cover it, and point at something behind it.
    Task<> WaitForInsightsToClose(const CancellationToken& token) const;

    GalleryService& _gallery;
    Wallet& _wallet;
    PlayerProfileService& _profile;
    ICustomSaves& _saves;
    const novel::Navigator& _navigator;
    CancellationSource _showing;
    int _count = 0;
    QList<StoryFinalArtItem*> _cards;
    QPointer<QQuickItem> _firstCardItem;
    QPointer<QQuickItem> _nextButton;
};
