/*
 * Feeds the balance animation from its sources. The full balances are set when the session is
 * initialised and when the account's data is updated, while single changes are animated. A load or
 * a reset sets `_hidden`, which is cleared when the header shows again or `hideOnLoad` is turned
 * off.
 */
#include "screens/shared/header/PremiumToolbar.h"

#include "novel/state/StateManager.h"
#include "services/account/PlayFabDataService.h"
#include "services/player/PlayerSession.h"

PremiumToolbar::PremiumToolbar(Wallet& wallet, PlayerSession& session, PlayFabDataService& accountSave,
                               novel::StateManager& state, QObject* parent)
    : QObject(parent), _accountSave(accountSave), _animation("/PremiumToolbar", wallet, this) {
    // A header made after the session has finished initialising gets no signal for it, so it takes
    // the balances at once.
    if (session.Initialized()) SetCurrencyAmount();
    connect(&session, &PlayerSession::OnInitializeFinished, this, &PremiumToolbar::SetCurrencyAmount);
    connect(&accountSave, &PlayFabDataService::OnDataUpdated, this, &PremiumToolbar::SetCurrencyAmount);
    connect(&wallet, &Wallet::BalanceChanged, this, &PremiumToolbar::OnBalanceChanged);
    connect(&state, &novel::StateManager::OnGameLoadStarted, this, &PremiumToolbar::HandleGameLoadStarted);
    connect(&state, &novel::StateManager::OnResetStarted, this, &PremiumToolbar::HandleGameLoadStarted);
}

void PremiumToolbar::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    emit visibleChanged();
    // Reached only on a change of `_visible`: a header that stepped aside while visible has to go
    // through false before true brings it back.
    if (visible && _hidden) {
        _hidden = false;
        emit hiddenChanged();
    }
}

void PremiumToolbar::SetHideOnLoad(bool hide) {
    if (hide == _hideOnLoad) return;
    _hideOnLoad = hide;
    _hidden = _hidden && hide;
    // Emitted even if `_hidden` stays the same, since `hideOnLoad` shares this signal.
    emit hiddenChanged();
}

void PremiumToolbar::OnBalanceChanged(const BalanceChange& change) {
    // Changes during a fetch are not animated; `OnDataUpdated` sets the balances anew.
    if (!_accountSave.IsFetching()) _animation.Animate(change, _visible && !_hidden);
}

void PremiumToolbar::HandleGameLoadStarted() {
    if (!_hideOnLoad || _hidden) return;
    _hidden = true;
    emit hiddenChanged();
}
