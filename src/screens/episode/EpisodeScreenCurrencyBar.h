// The episode screen's bar that slides in to count up a diamond bonus that was claimed on the screen, and slides away
// again. The diamonds have been added already when it is asked to show them.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/currency/AnimateCurrency.h"

class EpisodeScreenCurrencyBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the episode screen.")
    Q_PROPERTY(AnimateCurrency* animation READ Animation CONSTANT)
    // From 0, out of sight, to 1, in its place.
    Q_PROPERTY(double shift MEMBER _shift NOTIFY moved)
public:
    static constexpr double kSlideSeconds = 1;

    EpisodeScreenCurrencyBar(const Wallet& wallet, QObject* parent);

    // Shows the balance without the bonus, slides in, counts up to the balance and slides away.
    void ShowClaimBonus(int bonusDiamonds);

signals:
    void moved();

private:
    AnimateCurrency* Animation() { return &_animation; }
    Task<> ShowClaimBonusAsync(int bonusDiamonds);
    Task<bool> Slide(double to);

    const Wallet& _wallet;
    AnimateCurrency _animation;
    Tween _bar;
    double _shift = 0;
};
