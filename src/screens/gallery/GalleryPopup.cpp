/*
 * Runs the gallery screen around one current story. Show() and a choice in the selector both lead
 * to ShowStory(), which marks the story as active, rebuilds its episode blocks and moves the
 * progress bar. The blocks report taps, purchases and claims by signals, which become the
 * full-size view, analytics events and refreshed dots. Start() must run before the first Show(),
 * since it fills the selector and makes the lasting connections.
 */
#include "screens/gallery/GalleryPopup.h"

#include "novel/uis/Navigator.h"
#include "screens/gallery/GalleryArtViewPopup.h"
#include "screens/home/navigation/HomeUI.h"
#include "screens/shared/SharedLinks.h"
#include "services/analytics/MenuSenders.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/progress/events/HeartHuntService.h"

using namespace CommonEventsData;

namespace {
constexpr double kProgressSeconds = 2;
}

GalleryPopup::GalleryPopup(GalleryService& gallery, Wallet& wallet, RoundedCoversLoader& covers,
                           const novel::Navigator& navigator, CurrencyToolbars& toolbars, HeartViews& hearts)
    : ManagedUI({.layer = novel::UILayer::Page, .role = novel::StoryRole::Independent, .modal = true}),
      _gallery(gallery),
      _wallet(wallet),
      _covers(covers),
      _navigator(navigator),
      _toolbars(toolbars),
      _hearts(hearts) {}

void GalleryPopup::Start() {
    _storySelection.Init(_gallery, _covers);
    connect(&_storySelection, &StorySelectionPopup::OnStorySelected, this, &GalleryPopup::OnStoryChanged);
    connect(&_gallery, &GalleryService::OnArtUnlocked, this, [this] {
        // A hidden gallery can skip this, because the next Show() computes the progress anew.
        if (Visible()) UpdateProgress();
    });
    // A push message can start an episode from here, and the gallery must not stay in front of it.
    connect(_navigator.UIOf<IHomeScreen>(), &ManagedUI::OnVisibilityChanged, this, [this](bool menuVisible) {
        // Only the home screen's disappearance matters, and only while the gallery is open.
        if (menuVisible || !Visible()) return;
        Hide();
        _navigator.Find<HomeUI>()->SetTag(FromType::Home);
    });
}

void GalleryPopup::Show() {
    ManagedUI::Show();
    _storySelection.UpdateNotifications();
    // The gallery opens on the player's current story, not on the one last chosen in the selector.
    ShowStory(StoriesStateExtensions::GetCurrentStory());
}

void GalleryPopup::Hide() {
    ManagedUI::Hide();
    _storySelection.Hide();
    // Dropping the blocks also unloads their previews; ShowStory() builds new ones at the next
    // show.
    ReleaseBlocks();
}

void GalleryPopup::OnClose() {
    _navigator.Find<HomeUI>()->OpenHome();
}

void GalleryPopup::OnStoryChanged(int storyId) {
    _storySelection.Hide();
    // Choosing the story already shown just closes the selector: nothing is rebuilt and no event
    // is sent.
    if (storyId == _currentStory.id) return;
    // Emptied first, so that the bar grows from 0 for the new story. An unlocked art within the
    // same story moves it on from where it stands.
    SetProgressBar(0);
    ShowStory(StoriesStateExtensions::GetCurrentStory(storyId));
    // Sent after ShowStory(), so the title is that of the newly chosen story.
    GalleryAnalytics::SendEvent(AgNovelsPressedEvent, _currentStory.title);
}

void GalleryPopup::ShowStory(Story story) {
    _currentStory = std::move(story);
    _storySelection.UpdateState(_currentStory.id);
    BuildBlocks();
    UpdateProgress();
}

void GalleryPopup::BuildBlocks() {
    // The old blocks go before the entry is looked up, so a story without one leaves an empty
    // list, which ReleaseBlocks() has already announced.
    ReleaseBlocks();
    const auto* entry = _gallery.Configuration().FindStory(_currentStory.id);
    if (!entry) return;
    for (const auto& episode : entry->episodes) {
        const EpisodePtr storyPart = _currentStory.FindEpisode(episode.episodeId);
        // An episode that the story lacks, or that is not playable yet, gets no block even though
        // the gallery has cards for it.
        if (storyPart && storyPart->IsPlayable()) AddBlock(storyPart, episode);
    }
    emit blocksChanged();
}

void GalleryPopup::AddBlock(const EpisodePtr& storyPart, const GalleryConfiguration::Episode& episode) {
    auto* block =
        new GalleryEpisodeBlock(_gallery, _wallet, _hearts.Hunt(), _currentStory.id, storyPart, episode, this);
    // The lambdas copy storyPart, because the reference passed in need not last until a signal
    // arrives. The card comes with the signal, and the story and episode ids that ArtShow also
    // carries are left out.
    connect(block, &GalleryEpisodeBlock::ArtShow, this,
            [this, storyPart](const ArtItem& card) { ShowArt(card, *storyPart); });
    connect(block, &GalleryEpisodeBlock::ArtPurchased, this, [this, storyPart](const ArtItem& card) {
        GalleryAnalytics::SendEvent(AgOpenArtPressedEvent, _currentStory.title, storyPart->Title(), card.Name());
    });
    connect(block, &GalleryEpisodeBlock::BonusClaimed, this, [this, storyPart] {
        _storySelection.UpdateNotifications();
        GalleryAnalytics::SendEvent(AgBonusClaimEvent, _currentStory.title, storyPart->Title());
    });
    _activeBlocks.append(block);
}

void GalleryPopup::ReleaseBlocks() {
    // The list is emptied and announced before the blocks are deleted, so the bindings let go of
    // them first. deleteLater() then waits for the event loop, which spares a block that is still
    // in the middle of a signal.
    const auto blocks = std::exchange(_activeBlocks, {});
    emit blocksChanged();
    for (GalleryEpisodeBlock* block : blocks) {
        block->UnloadPreviews();
        block->deleteLater();
    }
}

void GalleryPopup::ToggleBlock(GalleryEpisodeBlock* block) {
    for (GalleryEpisodeBlock* each : std::as_const(_activeBlocks)) {
        // With A expanded, a tap on B collapses A and expands B, while a tap on A collapses it and
        // leaves all closed. A block that is not in the list collapses whichever is open.
        each->ExpandBlock(each == block && !each->IsExpanded());
    }
}

void GalleryPopup::UpdateProgress() {
    const auto progress = CollectionProgress::Of(_gallery, _currentStory.id);
    _progressText = progress.Text();
    emit changed();

    const double target = progress.Fill();
    // With the bar at 0.25, a target of 0.5 takes 2 seconds. The least fill, or a target the bar
    // already has, is given 0 seconds instead.
    const bool atOnce = target == CollectionProgress::kLeastFill || target == _progressBar;
    _progressTween.Play({.from = _progressBar,
                         .to = target,
                         .seconds = atOnce ? 0 : kProgressSeconds,
                         .ease = Ease::InOutSine,
                         .apply = [this](double value) { SetProgressBar(value); }});
}

void GalleryPopup::SetProgressBar(double value) {
    _progressBar = value;
    emit progressBarChanged();
}

void GalleryPopup::ShowArt(const ArtItem& card, const StoryPart& episode) {
    // The titles are copied into the lambda, because the close event is sent later, when
    // _currentStory may have changed and the card reference may be gone.
    const auto send = [story = _currentStory.title, episode = episode.Title(), art = card.Name()](const char* event) {
        GalleryAnalytics::SendEvent(event, story, episode, art);
    };
    send(AgFullartTapEvent);
    auto* artView = _navigator.Find<GalleryArtViewPopup>();
    artView->LoadAndShowArt(card, _currentStory.id, episode.id, false);
    // If a second card is opened before the first view reports its close, the old connection would
    // still be waiting, and one close would be sent for both cards. The single-shot connection
    // ends by itself after the first close.
    disconnect(_artViewClosed);
    _artViewClosed = connect(
        artView, &GalleryArtViewPopup::OnClosed, this, [send] { send(AgFullartCloseEvent); }, Qt::SingleShotConnection);
}

bool GalleryPopup::ShowsHeart() const {
    // A story id of 0 shows no heart, whatever the hunt returns.
    return _currentStory.id != 0 && _hearts.Hunt().PlacedStory(HeartPlaceType::ArtGallery) == _currentStory.id;
}
