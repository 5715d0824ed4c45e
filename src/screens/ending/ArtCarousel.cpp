/*
 * Fills the end screen with the episode's art cards and then leads through the tutorial steps
 * still due. InitArts announces the count, waits, makes the cards, and holds the tutorials back
 * until the insights have closed. All its waits share one token, which Clear replaces, so a new
 * showing or a clearing ends the sequence before it.
 */
#include "screens/ending/ArtCarousel.h"

#include "core/Clock.h"
#include "core/Signals.h"
#include "novel/uis/Navigator.h"
#include "screens/episode/EpisodeLinks.h"
#include "screens/tutorial/TutorialUI.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

constexpr double kDealSeconds = 0.5;

}  // namespace

Task<> ArtCarousel::InitArts(EpisodeEnd end) {
    Clear();
    if (!end.Next()) co_return;
    // Taken after Clear, which renews the source; a token from before would belong to the previous
    // showing.
    const CancellationToken showing = _showing.Token();
    auto arts = _gallery.Configuration().GetListArtItems(end.storyId, end.episodeId).value_or(QList<ArtItem>());
    if (arts.isEmpty()) {
        // The view must have named its button first.
        co_await NextFrame(showing);
        co_await WaitForInsightsToClose(showing);
        co_return TryShowEpisodeUnlockTutor();
    }
    // The key is false for an unlocked art, and false sorts first: locked A, unlocked B, locked C
    // become B, A, C. Being stable, the sort keeps the configured order within each group.
    std::ranges::stable_sort(
        arts, {}, [&](const ArtItem& art) { return !PlayerState::IsUnlockArt(end.storyId, end.episodeId, art.id); });
    _count = int(arts.size());
    emit changed();

    co_await Delay(kDealSeconds, showing);
    for (const ArtItem& art : std::as_const(arts)) {
        _cards.append(new StoryFinalArtItem(_gallery, _wallet, _navigator, end.storyId, end.episodeId, art, this));
    }
    emit changed();
    co_await WaitForInsightsToClose(showing);
    if (_profile.ArtsTutorProcessed()) co_return TryShowEpisodeUnlockTutor();

    // The list is not empty here, so there is a first card. The step is marked as processed only
    // after the unlock has been awaited.
    co_await WithCancellation(_cards.first()->UnlockForTutorial(), showing);
    _profile.ProcessArtsTutor();
    _saves.SaveGlobalAsync(false);
    // The callback keeps its own copy of the token, since the screen may be cleared while the
    // tutorial is open; the second step is then dropped.
    _navigator.Find<TutorialUI>()->Show(TutorialType::FinalScreenCard, _firstCardItem, [this, showing] {
        if (!showing.IsCancelled()) TryShowEpisodeUnlockTutor();
    });
}

Task<> ArtCarousel::WaitForInsightsToClose(const CancellationToken& token) const {
    novel::ManagedUI* insights = _navigator.UIOf<IInsightsUI>();
    if (!insights || !insights->Visible()) return {};
    // The insights are visible at this point, so the next visibility change is their closing.
    return WaitSignal(*insights, &novel::ManagedUI::OnVisibilityChanged, token);
}

void ArtCarousel::Clear() {
    _showing.Renew();
    _count = 0;
    // The list is emptied and announced before the cards are deleted, so the view can let go of
    // them first.
    const auto cards = std::exchange(_cards, {});
    emit changed();
    for (StoryFinalArtItem* card : cards) card->deleteLater();
}

void ArtCarousel::TryShowEpisodeUnlockTutor() {
    if (_profile.EpisodeUnlockTutorProcessed()) return;
    _profile.ProcessEpisodeUnlockTutor();
    _saves.SaveGlobalAsync(false);
    _navigator.Find<TutorialUI>()->Show(TutorialType::EpisodeUnlockFree, _nextButton);
}
