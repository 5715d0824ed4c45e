/*
 * Opens and closes the header's parts by setting flags that the view binds to. Open brings a part
 * in and HideAfter takes it away later, each occasion with its own delay. _watchedPanels is filled
 * while a priced choice is offered, and a timer that runs out in that time changes nothing.
 */
#include "screens/playback/header/TopMenuAnimator.h"

#include "core/Clock.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/uis/Navigator.h"
#include "screens/shared/loading/LoadingPanel.h"

namespace {

constexpr double kSlide = 1;
constexpr double kHideAfterStart = 6;
constexpr double kHideAfterTap = 4;
constexpr double kHideAfterCurrencyChanged = 5;
constexpr double kHideAfterChoice = 2;

}  // namespace

void TopMenuAnimator::Start() {
    connect(&_choices, &novel::ChoiceHandlerManager::OnPaidChoiceDisplayed, this,
            &TopMenuAnimator::OnPaidChoiceDisplayed);
    connect(&_wallet, &Wallet::BalanceChanged, this, &TopMenuAnimator::OnBalanceChanged);
    connect(_navigator.Find<LoadingPanel>(), &novel::ManagedUI::OnVisibilityChanged, this, [this](bool visible) {
        if (!visible) OnEpisodeLoaded();
    });
}

void TopMenuAnimator::OnEpisodeLoaded() {
    Open(_menuOpen, 0);
    HideAfter(kHideAfterStart, &_menuOpen);
    HideAfter(kHideAfterStart, &_diamondsOpen);
}

void TopMenuAnimator::OnTapArea() {
    _tapAreaEnabled = false;
    Open(_menuOpen, kSlide);
    // The delay counts from the end of the slide: the menu starts to leave 1 + 4 = 5 seconds after
    // the tap, and this timer enables the tap area again at 6.
    HideAfter(kSlide + kHideAfterTap, &_menuOpen);
}

void TopMenuAnimator::OnBalanceChanged(const BalanceChange& change) {
    if (change.currency != CurrencyType::Diamonds) return;
    Open(_diamondsOpen, kSlide);
    HideAfter(kSlide + kHideAfterCurrencyChanged, &_diamondsOpen);
}

void TopMenuAnimator::OnPaidChoiceDisplayed() {
    Open(_diamondsOpen, kSlide);
    for (const novel::ChoiceHandler* handler : _choices.All()) {
        if (!handler->Visible()) continue;
        _watchedPanels.append(connect(&handler->HandlerPanel(), &novel::ManagedUI::OnVisibilityChanged, this,
                                      &TopMenuAnimator::OnChoiceHidden));
    }
}

void TopMenuAnimator::OnChoiceHidden() {
    // The list is emptied before the timer starts, because HideAfter gives up while it has
    // entries. Dropping every connection also means that several panels hiding together start only
    // one timer.
    for (const auto& connection : std::exchange(_watchedPanels, {})) disconnect(connection);
    HideAfter(kHideAfterChoice, &_diamondsOpen);
}

void TopMenuAnimator::Open(bool& part, double slideSeconds) {
    // Announced before the flag changes, so that the view already has the new duration when the
    // part begins to move.
    _slideSeconds = slideSeconds;
    emit slideSecondsChanged();
    part = true;
    emit changed();
}

Task<> TopMenuAnimator::HideAfter(double seconds, bool* part) {
    co_await Delay(seconds);
    // Checked after the wait, so a timer started before the choice appeared is held back too.
    // OnChoiceHidden later starts a new one for the diamonds.
    if (!_watchedPanels.isEmpty()) co_return;
    _slideSeconds = kSlide;
    emit slideSecondsChanged();
    *part = false;
    emit changed();
    co_await Delay(kSlide);
    _tapAreaEnabled = true;
    emit changed();
}
