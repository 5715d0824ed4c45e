// One episode in the gallery: its cards, how many are missing, and the bonus for having them all.
#pragma once

#include "screens/gallery/GalleryArtItem.h"

class HeartHuntService;

// Its cards are QObject children and go when the block is deleted. The expanded flag is the one
// piece of its own state that changes after construction; GalleryPopup sets it so that at most one
// block is open.
class GalleryEpisodeBlock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int episodeId READ EpisodeId CONSTANT)
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QList<QObject*> cards READ Cards CONSTANT)
    Q_PROPERTY(int bonusDiamonds READ BonusDiamonds CONSTANT)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY changed)
    Q_PROPERTY(int artsLeft READ ArtsLeft NOTIFY changed)
    Q_PROPERTY(bool rewardReady READ IsRewardReady NOTIFY changed)
    Q_PROPERTY(bool awardIssued READ IsAwardIssued NOTIFY changed)
    Q_PROPERTY(bool expanded READ IsExpanded NOTIFY changed)
    // The hunt's heart that a ready bonus hides; 0 for none.
    Q_PROPERTY(int heartId READ HeartId NOTIFY changed)
public:
    // The services are kept by reference and must outlive the block, while the episode's
    // configuration is taken by value.
    GalleryEpisodeBlock(GalleryService& gallery, Wallet& wallet, const HeartHuntService& hunt, int storyId,
                        EpisodePtr storyPart, GalleryConfiguration::Episode episode, QObject* parent);

    bool IsExpanded() const { return _expanded; }
    // Collapsing also closes the cards' hints.
    void ExpandBlock(bool expand);
    // GalleryPopup calls this just before it schedules the block's deletion.
    void UnloadPreviews();

    Q_INVOKABLE void ClaimBonus();

signals:
    // Emitted after a purchase, a real change of the expanded state and a claimed bonus.
    void changed();
    void ArtShow(const ArtItem& card, int storyId, int episodeId);
    void ArtPurchased(const ArtItem& card);
    // Follows changed() in a successful claim, so that the gallery can refresh the selector's
    // dots.
    void BonusClaimed();

private:
    int EpisodeId() const { return _episode.episodeId; }
    QString Title() const;
    // Converts the typed list for QML. The list is new at each read, but the cards in it are the
    // block's own.
    QList<QObject*> Cards() const { return {_cards.begin(), _cards.end()}; }
    int BonusDiamonds() const { return _gallery.Configuration().BonusOf(_episode); }
    int CountOpened() const { return _gallery.GetOpenedArtsCount(_storyId, _episode); }
    // With 12 cards of which 9 are opened, 3 are left.
    int ArtsLeft() const { return int(_cards.size()) - CountOpened(); }
    QString ProgressText() const;
    bool IsRewardReady() const { return _gallery.IsEpisodeRewardReady(_storyId, _episode); }
    bool IsAwardIssued() const;
    int HeartId() const;

    GalleryService& _gallery;
    Wallet& _wallet;
    const HeartHuntService& _hunt;
    const int _storyId;
    const EpisodePtr _storyPart;
    const GalleryConfiguration::Episode _episode;
    // Filled in the constructor and not changed afterwards, which is what lets the cards property
    // be CONSTANT.
    QList<GalleryArtItem*> _cards;
    bool _expanded = false;
};
