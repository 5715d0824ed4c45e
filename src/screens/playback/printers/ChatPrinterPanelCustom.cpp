/*
 * Puts a time limit on the replies of a chat. The hook of the base class starts a countdown when
 * replies appear and ends it when they go; an accepted choice ends it too. If it runs out, a
 * signal carries the default choice to the panel with the replies.
 */
#include "screens/playback/printers/ChatPrinterPanelCustom.h"

#include <cmath>

#include "screens/choices/buttons/ChoiceHandlerPanelWithCost.h"

void ChatPrinterPanelCustom::HandleChoiceVisibilityChanged(novel::ChoicePanel& replies, bool visible) {
    ChangeVisibilityAsync(visible);
    // Comes before the check, so that hiding, or replies without a limit, also end a running
    // countdown.
    ResetTimer();
    if (!visible || ChoiceTimer <= 0) return;

    if (auto* panel = qobject_cast<ChoiceHandlerPanelWithCost*>(&replies)) {
        // The same panel comes back with later replies. Without unique connections, one timeout
        // would reach it several times.
        connect(this, &ChatPrinterPanelCustom::OnTimerFinished, panel, &ChoiceHandlerPanelWithCost::OnTimerFinished,
                Qt::UniqueConnection);
        connect(panel, &ChoiceHandlerPanelWithCost::OnChoiceAccepted, this, &ChatPrinterPanelCustom::ResetTimer,
                Qt::UniqueConnection);
    }
    CountDownAsync();
}

Task<> ChatPrinterPanelCustom::CountDownAsync() {
    const auto fill = [this](double share) {
        _timerFill = share;
        emit timerChanged();
    };
    _timerActive = true;
    fill(0);
    // A countdown that did not run to its end stops here and sends no default choice.
    if (!co_await _timer.Play({.seconds = double(ChoiceTimer), .ease = Ease::Linear, .apply = fill})) co_return;
    ResetTimer();
    emit OnTimerFinished(DefaultChoice);
}

void ChatPrinterPanelCustom::ResetTimer() {
    _timer.Stop();
    _timerActive = false;
    emit timerChanged();
}

int ChatPrinterPanelCustom::SecondsLeft() const {
    // Rounds up, so 0 appears only when the time is over: of 10 seconds with a quarter gone, 7.5
    // are left and 8 is shown.
    return int(std::ceil((1 - _timerFill) * ChoiceTimer));
}
