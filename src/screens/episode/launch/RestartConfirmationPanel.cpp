/*
 * Uses one dialog both to ask and to tell, with a task that ends when the dialog is hidden. Open
 * resets the state and shows it, and whatever hides it sends _confirmed as the answer. Only
 * Confirm makes that true, so closing by any other way means no.
 */
#include "screens/episode/launch/RestartConfirmationPanel.h"

#include "novel/uis/Navigator.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/shared/Translate.h"
#include "services/player/PlayerState.h"

RestartConfirmationPanel::RestartConfirmationPanel(const novel::Navigator& navigator)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::HiddenOnLoad, .modal = true}),
      _navigator(navigator) {}

QString RestartConfirmationPanel::RestartQuestion() {
    return Translate("Auto/are_you_sure_you_want_to_restart") + "\n " +
           Translate("Auto/your_diamond_choices_will_be_saved");
}

void RestartConfirmationPanel::SetEpisodeNumberAndPrice(int episodeNumber, int price) {
    _episodeNumber = episodeNumber;
    _price = price;
    emit changed();
}

Task<bool> RestartConfirmationPanel::ConfirmAsync(const QString& message) {
    if (Visible()) return Completed(false);
    SetMessage(message);
    Open(false);
    return _answer.GetTask();
}

Task<> RestartConfirmationPanel::NotifyAsync(QString message, QString /*title*/, QString /*closeButtonText*/) {
    if (Visible()) co_return;
    SetMessage(message);
    Open(true);
    co_await _answer.GetTask();
}

Task<> RestartConfirmationPanel::NotifyRestartFailedAsync() {
    return NotifyAsync(Translate("Episode/restart_failed"));
}

void RestartConfirmationPanel::SetMessage(const QString& value) {
    _message = value;
    emit changed();
}

void RestartConfirmationPanel::Open(bool notifying) {
    // The previous source already has its result, so each opening needs a new one.
    _answer = CompletionSource<bool>();
    _confirmed = false;
    _notifying = notifying;
    _warnsOfInsights = !notifying && StoryHasInsights();
    emit changed();
    Show();
}

void RestartConfirmationPanel::Confirm(RestartType type) {
    // A notice has nothing to confirm, and a press after the dialog has closed is dropped.
    if (!Visible() || _notifying) return;
    _restartType = type;
    // Must be set before Hide, which leads to the answer being sent.
    _confirmed = true;
    Hide();
}

bool RestartConfirmationPanel::StoryHasInsights() const {
    // During an episode the story being played counts, not the one selected on the episode screen.
    if (PlayerState::IsPlayingEpisode()) return PlayerState::Session().LastOpenedStory().hasInsights;
    const auto* screen = _navigator.Find<EpisodeScreenUI>();
    return screen && screen->SelectedNovel().hasInsights;
}

void RestartConfirmationPanel::HandleVisibilityChanged(bool visible) {
    // Completed through a copy, because the waiting code may open the dialog again at once, and
    // Open replaces _answer.
    if (!visible) CompletionSource(_answer).SetResult(_confirmed);
}
