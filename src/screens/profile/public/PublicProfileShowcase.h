// The showcase of a public profile: up to three art cards and three achievements that the player chose to show, in
// their places. Only as many places are filled as the player has opened cards or achievements; a card or achievement
// that the game's configuration no longer has leaves its place empty. Achievements show as unlocked, whatever the
// viewer's own progress. A load for a profile shown no more is dropped.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Cancellation.h"
#include "screens/achievements/AchievePreviewButton.h"
#include "screens/profile/public/PublicProfileArtView.h"
#include "services/progress/gallery/GalleryConfiguration.h"

class GalleryService;

class PublicProfileShowcase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The showcase is made in C++.")
    Q_PROPERTY(QList<QObject*> cards READ Cards CONSTANT)
    Q_PROPERTY(QList<QObject*> achievements READ Achievements CONSTANT)
public:
    PublicProfileShowcase(GalleryService& gallery, AchievementsService& achievements, device::Terms& terms,
                          const novel::Navigator& navigator, QObject* parent);

    // Empties every place and fills those the profile shows, the cards' pictures one after another.
    Task<> LoadAsync(PublicProfileData profile);
    void Clear();

private:
    QList<QObject*> Cards() const { return {_cards.begin(), _cards.end()}; }
    QList<QObject*> Achievements() const { return {_achievements.begin(), _achievements.end()}; }

    // The gallery's card in that place of the profile; null when the place is empty or the gallery lacks it.
    const ArtItem* CardIn(const PublicProfileData& profile, PublicProfileSlot slot) const;
    std::optional<Achieve> AchievementIn(const PublicProfileData& profile, PublicProfileSlot slot) const;

    GalleryService& _gallery;
    const AchievementsService& _achievementsService;
    CancellationSource _request;
    QList<PublicProfileArtView*> _cards;
    QList<AchievePreviewButton*> _achievements;
};
