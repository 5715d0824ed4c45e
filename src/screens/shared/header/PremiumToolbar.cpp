#include "screens/shared/header/PremiumToolbar.h"

#include "novel/Engine.h"
#include "services/account/PlayFabDataService.h"
#include "services/player/PlayerState.h"

PremiumToolbar::PremiumToolbar(QObject* parent) : QObject(parent) {
    PlayerSession& session = PlayerState::Session();
    if (session.Initialized()) SetCurrencyAmount();
    connect(&session, &PlayerSession::OnInitializeFinished, this, &PremiumToolbar::SetCurrencyAmount);
    connect(&novel::Get<PlayFabDataService>(), &PlayFabDataService::OnDataUpdated, this,
            &PremiumToolbar::SetCurrencyAmount);
    connect(&novel::Get<novel::VariableManager>(), &novel::VariableManager::OnVariableUpdated, this,
            &PremiumToolbar::OnVariableUpdated);
}

void PremiumToolbar::OnVariableUpdated(const novel::VariableUpdate& update) {
    if (!novel::Get<PlayFabDataService>().IsFetching()) _animation.Animate(update, _visible);
}
