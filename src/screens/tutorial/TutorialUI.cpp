/*
 * Runs one tutorial step at a time, from showing its target to an optional reward and callback.
 * Show fills the step's fields and opens the overlay. Both ways out go through End: Close then
 * reports the step and runs the callback, while Drop, on a state reset or a game load, throws the
 * callback away. The session's TutorialActive is raised as soon as a step is asked for, so a
 * delayed step counts while still unseen.
 */
#include "screens/tutorial/TutorialUI.h"

#include "core/Clock.h"
#include "core/Signals.h"
#include "novel/state/StateManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventValues.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerSession.h"
#include "services/player/Wallet.h"

namespace {

constexpr int kDiamondsReward = 20;
constexpr int kKeysReward = 2;

}  // namespace

TutorialUI::TutorialUI(PlayerSession& session, Wallet& wallet, ICustomSaves& saves, novel::StateManager& state)
    : ManagedUI({.layer = novel::UILayer::Overlay, .role = novel::StoryRole::Independent, .modal = true}),
      _session(session),
      _wallet(wallet),
      _saves(saves) {
    connect(&state, &novel::StateManager::OnResetStarted, this, &TutorialUI::Drop);
    connect(&state, &novel::StateManager::OnGameLoadStarted, this, &TutorialUI::Drop);
}

void TutorialUI::Show(TutorialType type, QQuickItem* target, Callback onComplete) {
    _session.TutorialActive = true;
    _currentType = type;
    _onComplete = std::move(onComplete);
    SetTarget(target);
    // Fields first, so that the overlay opens on the new step.
    Show();
    SendEvent(CommonEventsData::TutorialStepShownEvent);
}

Task<> TutorialUI::ShowAndWaitAsync(TutorialType type, QQuickItem* target) {
    Show(type, target);
    co_await WaitSignal(*this, &TutorialUI::OnVisibilityChanged);
    // The step has not quite ended while it is being hidden.
    co_await EndOfFrame();
}

Task<> TutorialUI::ShowWithDelay(TutorialType type, QQuickItem* target, Callback onComplete, double delay) {
    // Turns null if the item is destroyed during the delay, when the raw pointer would dangle;
    // target itself then only tells whether one was given.
    const QPointer watched = target;
    _session.TutorialActive = true;
    co_await Delay(delay, _delay.Renew());
    if (target && (!watched || !watched->isVisible())) {
        // Another step may have been shown meanwhile and stays active.
        _session.TutorialActive = Visible();
    } else {
        Show(type, target, std::move(onComplete));
    }
}

void TutorialUI::Close() {
    if (!Visible()) return;
    // Ended before the callback runs, so a callback that shows the next step does not have it
    // closed again.
    const Callback onComplete = End();
    SendEvent(CommonEventsData::TutorialStepCompletedEvent);
    if (onComplete) onComplete();
}

void TutorialUI::ClaimAndClose() {
    if (!Visible()) return;
    const CurrencyType currency =
        _currentType == TutorialType::EpisodeUnlock ? CurrencyType::Keys : CurrencyType::Diamonds;
    const int reward = Reward();
    // Before Close, whose event carries the balances.
    _wallet.Grant(currency, reward, GrantReason::Tutorial);
    // A step that pays nothing is still a step seen, kept as a grant keeps itself.
    if (reward <= 0) _saves.SaveGlobalAsync(false);
    Close();
}

TutorialUI::Callback TutorialUI::End() {
    _session.TutorialActive = false;
    SetTarget(nullptr);
    Hide();
    return std::exchange(_onComplete, {});
}

void TutorialUI::Drop() {
    // A step still waiting out its delay is not visible yet, so it is cancelled here, and End
    // lowers TutorialActive for it.
    _delay.Cancel();
    End();
}

void TutorialUI::SetTarget(QQuickItem* target) {
    // Otherwise the old item's destruction would still raise changed after it was replaced.
    if (_target) disconnect(_target, &QObject::destroyed, this, nullptr);
    _target = target;
    // _target is already null when destroyed is raised, so the view then reads no target.
    if (target) connect(target, &QObject::destroyed, this, &TutorialUI::changed);
    emit changed();
}

QString TutorialUI::StepName() const {
    // Serves the view and the analytics event, so renaming a TutorialType value changes both.
    return StringExtensions::ToSnakeCase(EnumName(_currentType));
}

int TutorialUI::Reward() const {
    if (_currentType == TutorialType::PremiumChoice) return kDiamondsReward;
    return _currentType == TutorialType::EpisodeUnlock ? kKeysReward : 0;
}

void TutorialUI::SendEvent(const QString& eventName) const {
    EventParameters parameters = EventValues::PlayedStory();
    EventValues::AddBalances(parameters);
    parameters.Set(CommonEventsData::TutorialNameProp, StepName());
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
