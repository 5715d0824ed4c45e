// The presenter of a currency header: it follows the player's diamonds and keys for as long as it exists. The header is
// part of a screen, and shows and hides with it. CurrencyToolbars makes it for the header's view.
#pragma once

#include "screens/currency/AnimateCurrency.h"

class PlayFabDataService;
class PlayerSession;

class PremiumToolbar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CurrencyToolbars makes it.")
    Q_PROPERTY(AnimateCurrency* animation READ Animation CONSTANT)
    // Icons fly only into a header that can be seen.
    Q_PROPERTY(bool visible MEMBER _visible NOTIFY visibleChanged)
public:
    PremiumToolbar(Wallet& wallet, PlayerSession& session, PlayFabDataService& accountSave, QObject* parent);

    AnimateCurrency* Animation() { return &_animation; }

signals:
    void visibleChanged();

private:
    void SetCurrencyAmount() { _animation.ShowBalances(); }
    void OnBalanceChanged(const BalanceChange& change);

    PlayFabDataService& _accountSave;
    AnimateCurrency _animation;
    bool _visible = false;
};
