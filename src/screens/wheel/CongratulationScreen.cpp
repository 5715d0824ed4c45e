/*
 * Fades the prize panel in and out on one shared tween, with _shown marking the time from Show to
 * Hide or Reset. A fade that does not complete neither turns input on nor raises Close.
 */
#include "screens/wheel/CongratulationScreen.h"

#include "core/Text.h"

void CongratulationScreen::SetReward(int amount, CurrencyType type) {
    _rewardAmountText = Format("+{0}", amount);
    if (type == CurrencyType::Keys || type == CurrencyType::Diamonds) {
        _keysGroup = type == CurrencyType::Keys;
        _diamondsGroup = !_keysGroup;
    }
    emit changed();
}

void CongratulationScreen::Show() {
    _shown = true;
    ShowAsync();
}

Task<> CongratulationScreen::ShowAsync() {
    // The first step has no apply and only waits.
    const bool complete = co_await _fade.PlaySequence({
        {.seconds = _delayBeforeShow},
        {.from = _alpha, .to = 1, .seconds = FadeSeconds, .apply = [this](double alpha) { SetAlpha(alpha); }},
    });
    if (complete) SetInteractable(true);
}

void CongratulationScreen::Hide() {
    // A second tap while it fades must not close it twice.
    if (!_shown) return;
    _shown = false;
    HideAsync();
}

Task<> CongratulationScreen::HideAsync() {
    SetInteractable(false);
    // Starts from the current alpha, so closing at 0.4 fades from 0.4 without a jump.
    const bool complete = co_await _fade.Play(
        {.from = _alpha, .to = 0, .seconds = FadeSeconds, .apply = [this](double alpha) { SetAlpha(alpha); }});
    if (complete) emit Close();
}

void CongratulationScreen::Reset() {
    _shown = false;
    // Stopped before the alpha is cleared, so that a running fade does not write it again.
    _fade.Stop();
    SetInteractable(false);
    SetAlpha(0);
}

void CongratulationScreen::SetAlpha(double alpha) {
    _alpha = alpha;
    emit alphaChanged();
}

void CongratulationScreen::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    emit changed();
}
