/*
 * Animates a card's turn between 0 and 1 and decides when a click may turn it.
 */
#include "screens/playback/cards/OnClikAnim.h"

OnClikAnim::OnClikAnim(QObject* card)
    : ManagedUI({.layer = novel::UILayer::Printer, .role = novel::StoryRole::Independent}), _card(card) {}

void OnClikAnim::Roll() {
    constexpr double kRollTime = 0.7;
    _isRoll = !_isRoll;
    TurnAsync(kRollTime);
}

void OnClikAnim::SetRolled(bool rolled) {
    _isRoll = rolled;
    // A restored card gets its clickability at once, with no turn to wait for.
    ActivateRoll(rolled);
    TurnAsync(0);
}

void OnClikAnim::Click() {
    if (_canClick) Roll();
}

Task<> OnClikAnim::TurnAsync(double seconds) {
    const auto setTurn = [this](double turn) {
        _turn = turn;
        emit turnChanged();
    };
    // Starts from the present turn, so a roll begun at 0.4 goes on from there without a jump.
    const bool ended = co_await _turning.Play(
        {.from = _turn, .to = _isRoll ? 1.0 : 0.0, .seconds = seconds, .ease = Ease::InOutSine, .apply = setTurn});
    if (ended && _isRoll) ActivateRoll();
}

void OnClikAnim::ActivateRoll(bool canClick) {
    // Signals real changes only, as FlipCard updates its control on each.
    if (std::exchange(_canClick, canClick) != canClick) emit canClickChanged();
}
