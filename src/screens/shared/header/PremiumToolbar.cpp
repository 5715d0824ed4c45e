#include "screens/shared/header/PremiumToolbar.h"

#include "novel/Engine.h"
#include "services/account/PlayFabDataService.h"
#include "services/player/PlayerState.h"

// Made by its view, so it finds what it follows.
PremiumToolbar::PremiumToolbar(QObject* parent)
    : QObject(parent), _wallet(novel::Get<Wallet>()), _animation("/PremiumToolbar", _wallet, this) {
    PlayerSession& session = PlayerState::Session();
    if (session.Initialized()) SetCurrencyAmount();
    connect(&session, &PlayerSession::OnInitializeFinished, this, &PremiumToolbar::SetCurrencyAmount);
    connect(&novel::Get<PlayFabDataService>(), &PlayFabDataService::OnDataUpdated, this,
            &PremiumToolbar::SetCurrencyAmount);
    connect(&_wallet, &Wallet::BalanceChanged, this, &PremiumToolbar::OnBalanceChanged);
}

void PremiumToolbar::OnBalanceChanged(const BalanceChange& change) {
    if (!novel::Get<PlayFabDataService>().IsFetching()) _animation.Animate(change, _visible);
}
