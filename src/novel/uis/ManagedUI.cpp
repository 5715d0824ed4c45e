/*
 * Turns show and hide calls into a flag that flips at once and an opacity that follows by tween or
 * jump. Show and Hide go through the virtual ChangeVisibilityAsync, which picks the plain fade or
 * the one that holds input back, while SetVisibility goes straight to the plain one.
 */
#include "novel/uis/ManagedUI.h"

namespace novel {

QString ManagedUI::Name() const {
    // The class name novel::ConfirmationPanel is cut to ConfirmationPanel.
    return objectName().isEmpty() ? QString(metaObject()->className()).section("::", -1) : objectName();
}

double ManagedUI::StackOrder() const {
    // Show numbers below a billion cannot lift a UI into the next layer: Printer is 1, so show
    // number 7 there gives 1000000007, still behind Choices at 2000000000 and up.
    constexpr double kLayerDepth = 1e9;
    return int(_options.layer) * kLayerDepth + double(_showNumber);
}

void ManagedUI::SetModal(bool modal) {
    if (std::exchange(_options.modal, modal) != modal) emit OnModalChanged();
}

void ManagedUI::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) emit OnInteractableChanged();
}

void ManagedUI::Show() {
    ChangeVisibilityAsync(true);
}

void ManagedUI::Hide() {
    ChangeVisibilityAsync(false);
}

Task<> ManagedUI::ChangeVisibilityAsync(bool visible, std::optional<double> seconds) {
    const double fadeSeconds = seconds.value_or(FadeTime());
    return _options.inputOnceShown ? FadeInBeforeInputAsync(visible, fadeSeconds) : FadeAsync(visible, fadeSeconds);
}

void ManagedUI::SetVisibility(bool visible) {
    FadeAsync(visible, 0);
}

Task<> ManagedUI::FadeAsync(bool visible, double seconds) {
    const bool changes = std::exchange(_visible, visible) != visible;
    // Showing a UI that is already visible keeps its number, so it does not move to the front.
    if (visible && changes) {
        _showNumber = ++_lastShowNumber;
        emit OnStackOrderChanged();
    }
    const double target = visible ? 1 : 0;
    // Set going before the handler and the listeners run, so that a show or hide they make
    // replaces this fade instead of being overridden by it.
    const Task<> fade = _opacity != target && seconds > 0 ? FadeToAsync(target, seconds) : JumpTo(target);
    if (changes) HandleVisibilityChanged(visible);
    // The handler may have changed it back, and has then told the listeners itself.
    if (changes && _visible == visible) emit OnVisibilityChanged(visible);
    return fade;
}

// Input comes back when the fade ends, unless a later show or hide has taken over meanwhile.
Task<> ManagedUI::FadeInBeforeInputAsync(bool visible, double seconds) {
    // Tested before FadeAsync flips the flag; a repeated show does not lock the input again.
    if (visible && !_visible) SetInteractable(false);
    co_await FadeAsync(visible, seconds);
    if (_visible == visible) SetInteractable(true);
}

Task<> ManagedUI::FadeToAsync(double target, double seconds) {
    co_await _fade.Play(
        {.from = _opacity, .to = target, .seconds = seconds, .ease = Ease::InOutSine, .apply = [this](double opacity) {
             SetOpacity(opacity);
         }});
}

// What most changes of visibility are, with no tween to play.
Task<> ManagedUI::JumpTo(double opacity) {
    // A fade still running would go on setting the opacity after the jump.
    _fade.Stop();
    SetOpacity(opacity);
    return {};
}

void ManagedUI::SetOpacity(double opacity) {
    if (std::exchange(_opacity, opacity) != opacity) emit OnOpacityChanged();
}

}  // namespace novel
