// The diamonds and keys that a screen shows, and how they follow a change: a gain on a visible screen flies in as
// icons, anything else is counted. It never changes a balance.
//
// A presenter owns one, calls `ShowBalances` when it appears and hands it the wallet's changes. Its view binds to
// `diamonds` and `keys`, and lays a CurrencyFlight over them.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Tween.h"
#include "services/player/Wallet.h"

// Times are in seconds.
struct CurrencyAnimationSettings {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double dropTime MEMBER dropTime CONSTANT)
    Q_PROPERTY(double collectedTime MEMBER collectedTime CONSTANT)
    Q_PROPERTY(double collectedObjectScale MEMBER collectedObjectScale CONSTANT)
    Q_PROPERTY(double collectedObjectScaleTime MEMBER collectedObjectScaleTime CONSTANT)
public:
    int maxItems = 10;
    double counterTime = 0.6;
    double delaySpawn = 0.06;
    double dropTime = 0.35;
    double collectedTime = 0.5;
    double collectedObjectScale = 1.12;
    double collectedObjectScaleTime = 0.08;
};

class AnimateCurrency : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int diamonds READ Diamonds NOTIFY changed)
    Q_PROPERTY(int keys READ Keys NOTIFY changed)
    Q_PROPERTY(CurrencyAnimationSettings config READ Config CONSTANT)
public:
    // `path` names the owner in the log.
    AnimateCurrency(QString path, const Wallet& wallet, QObject* parent = nullptr)
        : QObject(parent), _wallet(wallet), _path(std::move(path)) {}

    int Diamonds() const { return _diamonds.shown; }
    int Keys() const { return _keys.shown; }
    CurrencyAnimationSettings Config() const { return _config; }

    // Shows the player's balances, or one given number, at once.
    void ShowBalances();
    void SetShown(CurrencyType currency, int value);

    // Changes of anything but the diamonds and the keys are ignored. A screen that is still fading is not visible.
    void Animate(const BalanceChange& change, bool isUIVisible, bool forceAnimation = false);

    // Never fly icons; only count.
    bool forceDisableAnimation = false;

signals:
    // Once for every update: when its last icon has arrived, or inside `Animate` when none flies.
    void AnimationComplete();
    void changed();
    void iconLaunched(bool isKey, const QString& icon);
    void iconArrived(bool isKey);

private:
    struct Counter {
        int shown = 0;
        int target = 0;
        Tween tween;
    };

    Counter& CounterOf(CurrencyType currency) { return currency == CurrencyType::Keys ? _keys : _diamonds; }
    void Count(Counter& counter, int from);
    Task<> FlyAsync(CurrencyType currency, int count);
    Task<> FlyIconAsync(CurrencyType currency, bool startsCount);

    const CurrencyAnimationSettings _config;
    const Wallet& _wallet;
    QString _path;
    Counter _diamonds;
    Counter _keys;
};
