/*
 * Ties the loading screen to the engine's signals: the start of a load or a reset shows it, and
 * the end of either, or a preload progress of 1, hides it. `ChangeVisibilityAsync` delays a hide
 * and drops it if a newer change arrives. The cover loads separately, with a cancellation source
 * of its own. `TrySetBackground` stores the story that `TrySetTips` reads, so it has to be called
 * first.
 */
#include "screens/shared/loading/LoadingPanel.h"

#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "screens/shared/SharedLinks.h"
#include "screens/shared/Translate.h"
#include "services/catalogue/AnimatedCoversService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/SceneNames.h"
#include "services/player/PlayerState.h"

namespace {

constexpr double kHideDelay = 0.5;
constexpr double kBlackFadeSeconds = 0.5;
constexpr double kEndScreenFadeSeconds = 0.3;
constexpr double kTipSeconds = 3;

bool OpensDirectly() {
    return PlayerState::Session().ProcessingDirectToEpisode;
}

}  // namespace

LoadingPanel::LoadingPanel(novel::StateManager& state, novel::ScriptPlayer& player, StoriesStateService& stories,
                           AnimatedCoversService& animatedCovers, const novel::Navigator& navigator)
    : ManagedUI(
          {.layer = novel::UILayer::Loading, .role = novel::StoryRole::Independent, .fadeTime = 0, .modal = true}),
      _stories(stories),
      _animatedCovers(animatedCovers),
      _navigator(navigator) {
    connect(&state, &novel::StateManager::OnGameLoadStarted, this, &LoadingPanel::Show);
    connect(&state, &novel::StateManager::OnGameLoadFinished, this, &LoadingPanel::Hide);
    connect(&state, &novel::StateManager::OnResetStarted, this, &LoadingPanel::Show);
    connect(&state, &novel::StateManager::OnResetFinished, this, &LoadingPanel::Hide);
    connect(&player, &novel::ScriptPlayer::OnPreloadProgress, this, [this](double progress) {
        SetProgress(progress);
        if (progress >= 1) Hide();
    });
}

Task<> LoadingPanel::TrySetBackground(int storyId) {
    if (storyId <= 0 || storyId == _storyId) co_return;
    // Stored before the first wait, so another call for the same story returns at once while this
    // one is loading.
    _storyId = storyId;
    // Calls off the load of the former story, whose late answer then stops at a check after
    // `co_await` instead of replacing the new cover.
    const auto load = _backgroundLoad.Renew();
    const Story story = _stories.Configuration().FindStory(storyId);
    // The animated cover goes in any case, but the image and title stay when the catalogue does
    // not know the story.
    _coverTemplate.clear();
    if (story.id != 0) {
        _image.clear();
        _storyTitle = story.title;
    }
    emit coverChanged();
    if (story.id == 0) throw Error(Format("The catalogue has no story {0} for the loading screen", storyId));

    const QString alias = story.loadingCoverAlias;
    const auto still = co_await _stories.GetCoverAsync(alias);
    if (load.IsCancelled()) co_return;
    _image = still.url;
    // The still image is announced by itself, so the panel has a picture while the animated cover
    // loads, or if there is none.
    emit coverChanged();

    const auto animated = co_await _animatedCovers.GetCoverTemplateAsync(alias);
    if (load.IsCancelled() || !animated) co_return;
    _coverTemplate = animated->name;
    _coverData = animated->data;
    emit coverChanged();
}

void LoadingPanel::TrySetTips() {
    _tips.clear();
    const Story story = _stories.Configuration().FindStory(_storyId);
    for (const QString& tip : story.tips) _tips.append(Translate("NovelTips/" + tip));
    emit changed();
    RotateTips();
}

void LoadingPanel::RotateTips() {
    // Also called for new tips and on visibility changes, so a running rotation ends before
    // another may begin.
    _tipRotation.Stop();
    if (!Visible() || _tips.size() < 2) return;
    _tipRotation.Repeat(kTipSeconds, kTipSeconds, [this] {
        // The first tip is the one shown: A, B, C becomes B, C, A after 3 seconds, then C, A, B.
        _tips.append(_tips.takeFirst());
        emit changed();
    });
}

void LoadingPanel::QuitFinalScreen(bool value) {
    SetFadeTime(value ? kEndScreenFadeSeconds : 0);
    _leavingEndScreen = value;
    emit changed();
}

void LoadingPanel::Show() {
    ManagedUI::Show();
    _navigator.Hide<IHomeScreen>();
}

void LoadingPanel::Hide() {
    ManagedUI::Hide();
    _tipRotation.Stop();
}

Task<> LoadingPanel::ChangeVisibilityAsync(bool visible, std::optional<double> seconds) {
    // In the start scene, requests to show and to hide are both ignored, unless the session goes
    // straight to an episode.
    if (IsSceneActive(SceneNames::Start) && !OpensDirectly()) co_return;
    // Every preload ends in a hide, also those inside a story, which the panel does not cover.
    if (!visible && !Visible()) co_return;
    // Renewed after the returns above, so a request that does nothing cannot cancel a change under
    // way.
    const auto change = _visibilityChange.Renew();
    if (!visible) co_await Delay(kHideDelay);
    if (change.IsCancelled()) co_return;

    if (OpensDirectly()) FadeFromBlack();
    co_await ManagedUI::ChangeVisibilityAsync(visible, seconds);
    // Checked again because a show may have come during the fade; resetting the look then would
    // take it from the newer showing.
    if (!visible && !change.IsCancelled()) QuitFinalScreen(false);
}

// Runs for both directions: the progress starts again from 0, and `RotateTips` starts or stops the
// rotation by asking `Visible`.
void LoadingPanel::HandleVisibilityChanged(bool) {
    SetProgress(0);
    RotateTips();
}

void LoadingPanel::SetProgress(double progress) {
    _progress = progress;
    emit changed();
}

void LoadingPanel::FadeFromBlack() {
    _blackFadeTween.Play({.from = 1, .to = 0, .seconds = kBlackFadeSeconds, .apply = [this](double opacity) {
                              _blackFade = opacity;
                              emit changed();
                          }});
}
