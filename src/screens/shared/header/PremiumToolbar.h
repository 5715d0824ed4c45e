// The presenter of a currency header: it follows the player's diamonds and keys for as long as it exists. The header is
// part of a screen, and shows and hides with it; unless told otherwise it also steps aside from the moment the engine
// begins to load a game or to reset its state until its screen shows again, so that no balance stands over the
// loading screen while that fades in. CurrencyToolbars makes it for the header's view.
#pragma once

#include "screens/currency/AnimateCurrency.h"

class PlayFabDataService;
class PlayerSession;
namespace novel {
class StateManager;
}

class PremiumToolbar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CurrencyToolbars makes it.")
    Q_PROPERTY(AnimateCurrency* animation READ Animation CONSTANT)
    // Icons fly only into a header that can be seen.
    Q_PROPERTY(bool visible READ Visible WRITE SetVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool hideOnLoad READ HideOnLoad WRITE SetHideOnLoad NOTIFY hiddenChanged)
    // Stepped aside for a load or a reset.
    Q_PROPERTY(bool hidden READ Hidden NOTIFY hiddenChanged)
public:
    PremiumToolbar(Wallet& wallet, PlayerSession& session, PlayFabDataService& accountSave, novel::StateManager& state,
                   QObject* parent);

    AnimateCurrency* Animation() { return &_animation; }
    bool Visible() const { return _visible; }
    // A screen that shows again brings its header back.
    void SetVisible(bool visible);
    bool HideOnLoad() const { return _hideOnLoad; }
    void SetHideOnLoad(bool hide);
    bool Hidden() const { return _hidden; }

signals:
    void visibleChanged();
    void hiddenChanged();

private:
    void SetCurrencyAmount() { _animation.ShowBalances(); }
    void OnBalanceChanged(const BalanceChange& change);
    void HandleGameLoadStarted();

    PlayFabDataService& _accountSave;
    AnimateCurrency _animation;
    bool _visible = false;
    bool _hideOnLoad = true;
    bool _hidden = false;
};
