// Makes the presenters of currency headers, for the views that show one. Each follows the player's balances from when
// its view makes it, as long as that view lasts.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/Service.h"
#include "screens/shared/header/PremiumToolbar.h"

class CurrencyToolbars : public novel::Service {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the screens that show balances.")
public:
    CurrencyToolbars(Wallet& wallet, PlayerSession& session, PlayFabDataService& accountSave,
                     novel::StateManager& state)
        : _wallet(wallet), _session(session), _accountSave(accountSave), _state(state) {}

    // Owned by `view`.
    Q_INVOKABLE PremiumToolbar* Make(QObject* view) const {
        return new PremiumToolbar(_wallet, _session, _accountSave, _state, view);
    }

private:
    Wallet& _wallet;
    PlayerSession& _session;
    PlayFabDataService& _accountSave;
    novel::StateManager& _state;
};
