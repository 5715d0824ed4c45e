// Decides when the header's two parts, the menu bar and the diamond block, are on the screen. Each comes for a while
// and goes again, except that nothing goes while a priced choice is offered. A later timer does not cancel an earlier
// one.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Task.h"
#include "services/player/Wallet.h"

namespace novel {
class ChoiceHandlerManager;
class Navigator;
}  // namespace novel

class TopMenuAnimator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool menuOpen MEMBER _menuOpen NOTIFY changed)
    Q_PROPERTY(bool diamondsOpen MEMBER _diamondsOpen NOTIFY changed)
    Q_PROPERTY(bool tapAreaEnabled MEMBER _tapAreaEnabled NOTIFY changed)
    // 0 when the parts are to be in place at once.
    Q_PROPERTY(double slideSeconds MEMBER _slideSeconds NOTIFY slideSecondsChanged)
public:
    TopMenuAnimator(Wallet& wallet, novel::ChoiceHandlerManager& choices, const novel::Navigator& navigator,
                    QObject* parent)
        : QObject(parent), _wallet(wallet), _choices(choices), _navigator(navigator) {}

    // Once the loading screen exists.
    void Start();
    Q_INVOKABLE void OnTapArea();

signals:
    void changed();
    void slideSecondsChanged();

private:
    void OnEpisodeLoaded();
    void OnBalanceChanged(const BalanceChange& change);
    void OnPaidChoiceDisplayed();
    void OnChoiceHidden();
    void Open(bool& part, double slideSeconds);
    Task<> HideAfter(double seconds, bool* part);

    Wallet& _wallet;
    novel::ChoiceHandlerManager& _choices;
    const novel::Navigator& _navigator;
    QList<QMetaObject::Connection> _watchedPanels;
    bool _menuOpen = true;
    bool _diamondsOpen = true;
    bool _tapAreaEnabled = true;
    double _slideSeconds = 0;
};
