#include "screens/shared/header/PremiumToolbar.h"

#include "services/account/PlayFabDataService.h"
#include "services/player/PlayerSession.h"

PremiumToolbar::PremiumToolbar(Wallet& wallet, PlayerSession& session, PlayFabDataService& accountSave, QObject* parent)
    : QObject(parent), _accountSave(accountSave), _animation("/PremiumToolbar", wallet, this) {
    if (session.Initialized()) SetCurrencyAmount();
    connect(&session, &PlayerSession::OnInitializeFinished, this, &PremiumToolbar::SetCurrencyAmount);
    connect(&accountSave, &PlayFabDataService::OnDataUpdated, this, &PremiumToolbar::SetCurrencyAmount);
    connect(&wallet, &Wallet::BalanceChanged, this, &PremiumToolbar::OnBalanceChanged);
}

void PremiumToolbar::OnBalanceChanged(const BalanceChange& change) {
    if (!_accountSave.IsFetching()) _animation.Animate(change, _visible);
}
