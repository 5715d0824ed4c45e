// A bar of balances that stays out of sight until a change is to be counted: it slides in, counts the change with the
// currency animation and slides away again. It never changes a balance; its owner hands it the change.
//
// The view places the bar by `shift`, from 0, out of sight, to 1, in its place, and binds its figures to `animation`.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/currency/AnimateCurrency.h"

class SlidingCurrencyBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to its screen.")
    Q_PROPERTY(AnimateCurrency* animation READ Animation CONSTANT)
    Q_PROPERTY(double shift READ Shift NOTIFY moved)
public:
    // `path` names the owner in the log.
    SlidingCurrencyBar(QString path, const Wallet& wallet, double slideSeconds, QObject* parent);

    AnimateCurrency* Animation() { return &_animation; }
    double Shift() const { return _shift; }

    // Out of sight at once, showing the balances as they are.
    void Reset();
    // Slides in, counts from `change.before` to `change.after` and slides away; icons fly only where `visible`. False
    // when another count or a reset took over first.
    Task<bool> CountAsync(BalanceChange change, bool visible = true);

signals:
    void moved();

private:
    Task<bool> SlideAsync(double to);

    const double _slideSeconds;
    AnimateCurrency _animation;
    Tween _slide;
    double _shift = 0;
};
