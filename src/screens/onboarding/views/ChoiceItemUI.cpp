/*
 * Keeps the state of one answer and fades it through a single tween, each fade starting from the
 * opacity reached so far. Init starts the fade-in, and selecting or dimming then changes whether a
 * tap is passed on.
 */
#include "screens/onboarding/views/ChoiceItemUI.h"

ChoiceItemUI::ChoiceItemUI(QObject* parent) : QObject(parent) {}

void ChoiceItemUI::Init(const QString& title, const QString& description, const QString& icon) {
    _title = title;
    _description = description;
    _icon = icon;
    emit textsChanged();
    // Texts given anew make the item wait for a full fade-in again before it takes taps.
    _shown = false;
    emit stateChanged();
    SetOpacity(0);
    FadeTo(1, Ease::OutQuad);
}

void ChoiceItemUI::SetSelected(bool selected) {
    if (_selected == selected) return;
    // Has to come before _selected is set, since SetDimmed refuses a selected item and it would
    // stay dim.
    if (selected && _dimmed) SetDimmed(false);
    _selected = selected;
    emit stateChanged();
}

void ChoiceItemUI::SetDimmed(bool dimmed) {
    if (_selected || _dimmed == dimmed) return;
    _dimmed = dimmed;
    emit stateChanged();
    FadeTo(dimmed ? kDimmedOpacity : 1, Ease::OutSine);
}

void ChoiceItemUI::Click() {
    if (IsInteractive()) emit clicked();
}

Task<> ChoiceItemUI::FadeTo(double opacity, Ease ease) {
    const auto apply = [this](double value) { SetOpacity(value); };
    const bool ended =
        co_await _fade.Play({.from = _opacity, .to = opacity, .seconds = kFadeSeconds, .ease = ease, .apply = apply});
    // Fully there for the first time, whichever fade brought it.
    if (ended && opacity == 1 && !_shown) {
        _shown = true;
        emit stateChanged();
    }
}

void ChoiceItemUI::SetOpacity(double opacity) {
    // The exchange stores the new value and returns the old, so an unchanged opacity sends no
    // signal.
    if (std::exchange(_opacity, opacity) != opacity) emit opacityChanged();
}
