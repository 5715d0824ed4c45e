/*
 * Keeps the state that one choice button shows: its price tag, its fade and its highlight. The
 * constructor reads the offer and fades the button in, UpdateChoice restarts the highlight
 * whenever the choice's data changes, and Close settles the look once a choice was taken.
 * Appearance and highlight run on separate tweens, so either can be stopped without the other.
 */
#include "screens/choices/buttons/ChoiceHandlerButtonWithCost.h"

#include "novel/uis/Navigator.h"
#include "screens/choices/PricedChoicePanel.h"
#include "screens/tutorial/TutorialUI.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

constexpr int kOnboardingPriceCap = 10;
constexpr double kTutorialDelay = 1.5;
constexpr double kPassedOverAlpha = 0.5;

}  // namespace

ChoiceHandlerButtonWithCost::ChoiceHandlerButtonWithCost(const novel::ChoiceState& choice, int index,
                                                         ChoiceButtonTemplate look,
                                                         const ChoiceButtonServices& services)
    : _services(services), _choice(choice), _index(index), _look(std::move(look)) {
    // The cap is recorded before the offer is read, because the price tag and the paid flag below
    // are both taken from that offer.
    if (PlayerState::Session().PushedToNovelFromOnboarding) {
        _services.records.CapPrice(choice.summary, kOnboardingPriceCap);
    }
    const ChoiceOffer offer = Offer();
    _price = PricedChoicePanel::PriceTagOf(offer);
    _isPaidChoice = offer.AmountDue() > 0;
    if (const QString& alias = offer.Data().statAlias; !alias.isEmpty()) {
        _statIcon = _services.stats.GetStatIcon(alias).url;
    }
    FadeInAsync();
}

QVariant ChoiceHandlerButtonWithCost::Position() const {
    // An invalid QVariant reaches QML as undefined, which keeps a choice without a position apart
    // from one placed at (0, 0).
    if (!_choice.overwriteButtonPosition) return {};
    return QPointF(_choice.buttonPosition.x, _choice.buttonPosition.y);
}

void ChoiceHandlerButtonWithCost::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) emit focusedChanged();
}

void ChoiceHandlerButtonWithCost::Appeared(QQuickItem* item) const {
    PlayerProfileService& profile = _services.profile;
    const bool inDiamonds = Offer().Data().CostType == CurrencyType::Diamonds;
    // The tutorial is for a first choice that really costs diamonds: one with nothing due, or one
    // priced in keys, leaves it for later.
    if (!_isPaidChoice || !inDiamonds || profile.ChoiceTutorProcessed()) return;
    // Marked before the delayed tutorial opens, so that another paid button appearing meanwhile
    // does not ask for it again.
    profile.ProcessChoiceTutorial();
    _services.saves.SaveGlobalAsync(false);
    _services.navigator.Find<TutorialUI>()->ShowWithDelay(TutorialType::PremiumChoice, item, {}, kTutorialDelay);
}

void ChoiceHandlerButtonWithCost::UpdateChoice(const novel::ChoiceState& choice) {
    _latestChoice = choice;
    _choiceData = Offer().Data();
    // An earlier highlight is stopped and reset first; left running, it could end in a click that
    // belongs to the previous data.
    _highlightFade.Stop();
    _highlight = 0;
    _highlightPressed = _choiceData.Pressed;
    emit changed();
    // Both flags start the same highlight but end differently: a pressed choice clicks itself, a
    // merely selected one goes dark again.
    if (_choiceData.Pressed || _choiceData.Selected) HighlightAsync();
}

void ChoiceHandlerButtonWithCost::Close(bool taken) {
    _highlightFade.Stop();
    // Starts from the alpha reached so far, so a button closed halfway through its fade-in does
    // not jump. The taken button goes to 1, the others to 0.5.
    _fade.Play(Fade(_alpha, taken ? 1 : kPassedOverAlpha, RevealingChoicesDuration));
    _interactable = false;
    _highlight = taken ? 1 : 0;
    _highlightPressed = true;
    emit changed();
}

Task<> ChoiceHandlerButtonWithCost::FadeInAsync() {
    // The button accepts input only after a complete fade-in; an interrupted one leaves that
    // decision to whatever interrupted it.
    if (!co_await _fade.Play(Fade(_alpha, 1, RevealingChoicesDuration))) co_return;
    _interactable = true;
    emit changed();
}

Task<> ChoiceHandlerButtonWithCost::HighlightAsync() {
    // A step without an `apply` changes nothing and only lets time pass. With a delay of 1 and a
    // duration of 0.5, a pressed choice clicks after 1.5 seconds.
    const Tween::Step pause{.seconds = _choiceData.SelectedDelay, .apply = {}};
    if (!co_await _highlightFade.PlaySequence({pause, Fade(_highlight, 1, _choiceData.SelectedDuration)})) co_return;
    if (_highlightPressed) {
        emit OnClick();
    } else {
        _highlight = 0;
        emit changed();
    }
}

// The step keeps a reference to `value`, so pass a member and never a local. Its starting point is
// read when the step is built, not when it begins to play.
Tween::Step ChoiceHandlerButtonWithCost::Fade(double& value, double to, double seconds) {
    const auto apply = [this, &value](double now) {
        value = now;
        emit changed();
    };
    return {.from = value, .to = to, .seconds = seconds, .apply = apply};
}
