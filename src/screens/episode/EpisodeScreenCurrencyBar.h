// The episode screen's bar that slides in to count up a diamond bonus that was claimed on the screen, and slides away
// again. The diamonds have been added already when it is asked to show them.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/currency/SlidingCurrencyBar.h"

class EpisodeScreenCurrencyBar : public SlidingCurrencyBar {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the episode screen.")
public:
    static constexpr double kSlideSeconds = 1;

    EpisodeScreenCurrencyBar(const Wallet& wallet, QObject* parent);

    // Shows the balance without the bonus, slides in, counts up to the balance and slides away.
    void ShowClaimBonus(int bonusDiamonds);

private:
    const Wallet& _wallet;
};
